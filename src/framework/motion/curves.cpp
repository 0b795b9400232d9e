/*
 * Defines the easing functions and gathers them into the named curves that animations read by
 * channel number. Each function takes a time from 0 to 1. Several are built from others by running
 * them backwards, from the end to the start.
 */
#include "framework/motion/curves.hpp"

#include "engine/core/math.hpp"

namespace {

using std::numbers::pi;

double straight(double t) {
    return t;
}

double ease_in(double t) {
    return t * t * t;
}

double ease_out(double t) {
    // The same curve turned about its middle: at 0.5 `ease_in` gives 0.125 and this gives 0.875.
    return 1 - ease_in(1 - t);
}

double ease_in_out(double t) {
    return t * t * (3 - 2 * t);
}

double arch(double t) {
    // The factor 4 brings the peak, at 0.5, to exactly 1.
    return 4 * t * (1 - t);
}

/// Starts off the wrong way. A strength of 1.7 dips to -0.1, 2.6 to -0.2 and 3.4 to -0.3.
double wind_up(double t, double strength) {
    return t * t * (t + strength * (t - 1));
}

double overshoot(double t, double strength) {
    // Mirrors the dip to the other end, so a strength of 1.7 rises to about 1.1 before it settles
    // at 1.
    return 1 - wind_up(1 - t, strength);
}

// The order must match the numbers in `move_channel`, as channels are found by index. Not all of
// them end at 1: `wiggle` swings between 0 and 1 and ends at 1, while `ring` swings about 0 and
// ends there.
constexpr Curve::Channel move_channels[] = {
    {"glide", ease_out},
    {"straight", straight},
    {"fade_in", ease_in_out},
    {"hop_x", straight},
    {"hop_y", [](double t) { return wind_up(t, 3.4); }},
    {"pop_x", [](double t) { return overshoot(t, 1.7); }},
    {"pop_y", [](double t) { return overshoot(t, 1.7); }},
    {"put_up", [](double t) { return overshoot(t, 2.6); }},
    {"put_down", [](double t) { return wind_up(t, 2.6); }},
    {"wiggle", [](double t) { return (1 - std::cos(5 * pi * t)) / 2; }},
    {"ring", [](double t) { return t < 1 ? std::sin(8 * pi * t) : 0; }},
};
// The speed is 0.6 at both ends and 2 halfway.
constexpr Curve::Channel scroll_channels[] = {{"speed", [](double t) { return mix(0.6, 2, arch(t)); }}};
constexpr Curve::Channel lift_channels[] = {{"height", arch}};

}  // namespace

const Curve curve_move{"curve_move", move_channels};
const Curve curve_scroll{"curve_scroll", scroll_channels};
const Curve curve_lift{"curve_lift", lift_channels};

double get_pos_easing_anim(Easing type, double position) {
    // Indexed by the value of `Easing`, so both must keep the same order.
    constexpr double (*easings[])(double) = {ease_in, ease_out, ease_in_out};
    return easings[static_cast<int>(type)](clamp(position, 0, 1));
}
