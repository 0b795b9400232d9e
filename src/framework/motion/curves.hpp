#pragma once

#include "engine/world/curve.hpp"

/// The channels of `curve_move`.
namespace move_channel {
inline constexpr int glide = 0;
inline constexpr int straight = 1;
inline constexpr int fade_in = 2;
inline constexpr int hop_x = 3;
inline constexpr int hop_y = 4;
inline constexpr int pop_x = 5;
inline constexpr int pop_y = 6;
inline constexpr int put_up = 7;
inline constexpr int put_down = 8;
inline constexpr int wiggle = 9;
inline constexpr int ring = 10;
}  // namespace move_channel

extern const Curve curve_move;
/// The speed of the painting game's slide.
extern const Curve curve_scroll;
/// The height of a flying heart or coin.
extern const Curve curve_lift;

enum class Easing { in, out, in_out };

/// Maps 0 to 1 onto 0 to 1.
double get_pos_easing_anim(Easing type, double position);
