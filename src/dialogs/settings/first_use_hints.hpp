#pragma once

#include <string_view>

// The settings screen teaches its slider, and then its way out. Each has a key in the hotel state once it is learnt.
inline constexpr std::string_view slider_hint = "music_slider_hint";
inline constexpr std::string_view exit_hint = "sett_exit_hint";

/// False when there is nothing left to teach.
bool show_first_use_hint();
void finish_hint(std::string_view hint);
