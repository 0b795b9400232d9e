/*
 * Reads keyed values at a given frame and changes how a whole animation plays. `Timeline::at`
 * finds the two keys around the time and mixes them by the later key's easing. Reversing changes
 * only how frames map to key times, while mirroring rewrites the key values themselves.
 */
#include "engine/skeleton/animation.hpp"

#include <algorithm>

#include "engine/core/math.hpp"

namespace {

using Easing = Keyframe::Easing;

constexpr double squared(double value) {
    return value * value;
}

/// A fall, and two hops that each reach a quarter as high as the one before.
double bounce(double t) {
    // Time runs to 2.5: the fall lands on 1 at time 1, the first hop dips to 0.75 and lands at 2,
    // the second dips to 0.9375 and lands at 2.5.
    const double time = t * 2.5;
    if (time < 1) return squared(time);
    if (time < 2) return 0.75 + squared(time - 1.5);
    return 0.9375 + squared(time - 2.25);
}

double eased(Easing easing, double t) {
    constexpr double overshoot = 1.7;
    switch (easing) {
    case Easing::smooth: return squared(t) * (3 - 2 * t);
    case Easing::linear: return t;
    case Easing::in: return squared(t);
    case Easing::out: return 1 - squared(1 - t);
    // Passes the goal and comes back: halfway it is already at 1.0875.
    case Easing::back: return 1 + squared(t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
    case Easing::bounce: return bounce(t);
    // Gives 0, which holds the earlier key's values until the next key is reached.
    case Easing::step: break;
    }
    return 0;
}

}  // namespace

Keyframe::Values Timeline::at(double frame) const {
    const double time = start + direction * frame;
    // The tolerance lets a time just short of a key count as that key. `next` is then strictly
    // later than `last`, so the division below is never by zero, and the clamp takes up a slightly
    // negative share.
    const auto next = std::ranges::upper_bound(keys, time + tolerance, {}, &Keyframe::frame);
    if (next == keys.begin()) return keys.front().values;
    if (next == keys.end()) return keys.back().values;

    const Keyframe& last = next[-1];
    const double amount = eased(next->easing, clamp((time - last.frame) / (next->frame - last.frame), 0, 1));
    Keyframe::Values values;
    for (size_t i = 0; i < values.size(); ++i) values[i] = mix(last.values[i], next->values[i], amount);
    return values;
}

bool Animation::moves() const {
    return std::ranges::any_of(timelines, [](const Timeline& timeline) { return timeline.keys.size() > 1; });
}

void Animation::reverse() {
    for (Timeline& timeline : timelines) {
        // Must use the old direction. With length 10, start 0 and direction 1 become 10 and -1, so
        // frame 3 reads 7; a second reversal restores both.
        timeline.start += timeline.direction * length;
        timeline.direction = -timeline.direction;
    }
}

void Animation::mirror() {
    for (Timeline& timeline : timelines) {
        if (timeline.property != Timeline::Property::move && timeline.property != Timeline::Property::turn) continue;
        for (Keyframe& key : timeline.keys) key.values[0] = -key.values[0];
    }
}

double Animation::within_loop(double frame) const {
    // With length 10, frame 23 gives 3, frame 10 stays 10, and a negative frame gives 0.
    return clamp(frame > length ? std::fmod(frame, length) : frame, 0, length);
}
