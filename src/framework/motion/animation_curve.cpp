/*
 * Reads values off a curve at a position that moves by a fixed step, and turns speeds into such
 * steps. Reading comes before moving, so the first step of a tween gives its starting value.
 */
#include "framework/motion/animation_curve.hpp"

#include <fmt/core.h>

#include "engine/world/room.hpp"

double AnimationCurve::evaluate(int channel) const {
    if (channel < 0 || channel >= std::ssize(curve.channels)) return 0;
    // The position may run to 1.01, so the end is read at exactly 1.
    return curve.channels[channel].value_at(is_at_end() ? 1 : curv_pos);
}

double AnimationCurve::evaluate(int channel, double position) {
    curv_pos = position;
    return evaluate(channel);
}

double AnimationCurve::move(bool loop) {
    // The restart comes on the call after the end was reached, and the step below is still added
    // to it.
    if (loop && is_at_end()) clear();
    return curv_pos = clamp(curv_pos + curv_spd, 0, 1.01);
}

std::string AnimationCurve::toString() const {
    std::string text = fmt::format("{{\n{}\n", curve.name);
    for (size_t i = 0; i < curve.channels.size(); ++i) text += fmt::format("{} {}\n", i, curve.channels[i].name);
    return text + "}";
}

TweenStep evaluate_curve(AnimationCurve& curve, double from, double to, int channel) {
    const TweenStep step{mix(from, to, curve.evaluate(channel)), curve.is_at_end()};
    // Cleared before the move, so a curve that is used again begins one step in.
    if (step._is_end) curve.clear();
    curve.move();
    return step;
}

double curve_step(double speed, double distance, Timing timing) {
    constexpr double largest = 0.99;
    if (timing == Timing::by_duration) return clamp(speed / 100, 0, largest);
    // No distance would mean a division by zero, so the largest step is taken.
    if (distance == 0) return largest;
    // At speed 10 a way as long as the room is wide takes a second: the step is 1 /
    // `frames_per_second`.
    return clamp(speed * room_size.x / (10 * distance * frames_per_second), 0, largest);
}
