#pragma once

/// The numbered messages that mean the same to every kind that answers them.
namespace user_event {
inline constexpr int close = 0;
inline constexpr int open = 1;
inline constexpr int reload_texts = 2;
inline constexpr int gate_passed = 14;
inline constexpr int click = 15;
}  // namespace user_event
