/*
 * Holds what each bone and slot of a rig does at one moment, and works out where the bones end up.
 * Animations and blends write the bones' own moves, turns and scales and drop the cached
 * transforms. The first `transform` call after that rebuilds them all, from parent to child, and
 * `bounds` goes through the same call.
 */
#include "engine/skeleton/pose.hpp"

Tint Tint::of(Color color, double alpha) {
    return {color.red / 255.0, color.green / 255.0, color.blue / 255.0, alpha};
}

Tint Tint::operator*(const Tint& other) const {
    return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
}

Color Tint::color() const {
    // The clamp keeps the cast in range and the 0.5 rounds to the nearest: a factor of 0.5 gives
    // 128. Alpha has no place in a Color and is left out.
    const auto byte = [](double factor) { return static_cast<std::uint8_t>(clamp(factor, 0, 1) * 255 + 0.5); };
    return {byte(red), byte(green), byte(blue)};
}

Pose::Pose(const Rig& rig) : rig_(&rig), bones_(rig.bones.size()) {
    slots_.reserve(rig.slots.size());
    for (const Rig::Slot& slot : rig.slots) slots_.push_back({slot.resting_part});
}

Pose::Pose(const Rig& rig, const Animation& animation, double frame) : Pose(rig) {
    apply(animation, frame);
}

// Keyed values replace the old ones rather than add to them. The targets index bones and slots
// directly, so the animation must fit this rig.
void Pose::apply(const Animation& animation, double frame) {
    for (const Timeline& timeline : animation.timelines) {
        const auto [first, second, third] = timeline.at(frame);
        const int target = timeline.target;
        switch (timeline.property) {
        case Timeline::Property::move: bones_[target].move = {first, second}; break;
        case Timeline::Property::turn: bones_[target].turn = first; break;
        case Timeline::Property::scale: bones_[target].scale = {first, second}; break;
        case Timeline::Property::show: slots_[target].part = static_cast<int>(first); break;
        // Colour and alpha have timelines of their own, so each keeps what the other has set.
        case Timeline::Property::color: slots_[target].tint = {first, second, third, tint(target).alpha}; break;
        case Timeline::Property::alpha: slots_[target].tint.alpha = clamp(first, 0, 1); break;
        }
    }
    transforms_.clear();
}

// Both poses need the same bones and slots, as they are paired by index. Turns take the shorter
// way: from 10 to 350 degrees the remainder is -20, so half the way is 0, not 180.
void Pose::blend_towards(const Pose& other, double amount) {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Bone &from = bones_[i], &to = other.bones_[i];
        // A spin that ended on 360 degrees must not be wound back.
        const double turn = from.turn + std::remainder(to.turn - from.turn, 360) * amount;
        bones_[i] = {mix(from.move, to.move, amount), turn, mix(from.scale, to.scale, amount)};
    }
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Tint &from = slots_[i].tint, &to = other.slots_[i].tint;
        slots_[i].tint = {mix(from.red, to.red, amount), mix(from.green, to.green, amount),
                          mix(from.blue, to.blue, amount), mix(from.alpha, to.alpha, amount)};
    }
    transforms_.clear();
}

// The reference holds until `apply` or `blend_towards` clears the list.
const Transform& Pose::transform(int bone) const {
    if (transforms_.empty()) place_bones();
    return transforms_[bone];
}

std::vector<Polygon> Pose::bounds() const {
    std::vector<Polygon> polygons;
    for (const Rig::Bound& bound : rig_->bounds) {
        // The points are copied into the result first and moved there, so the rig's own outlines
        // stay at rest.
        for (Vec2& point : polygons.emplace_back(bound.points)) point = transform(bound.bone)(point);
    }
    return polygons;
}

void Pose::place_bones() const {
    transforms_.reserve(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Rig::Bone& rest = rig_->bones[i];
        Transform own = Transform::of(rest.pivot + bones_[i].move, bones_[i].scale, bones_[i].turn);
        // Makes the bone turn and scale about its pivot instead of the drawing's origin. With the
        // pivot at x = 10 and a scale of 2, the origin becomes 10 - 20 = -10, so 10 stays at 10
        // and 15 goes to 20.
        own.origin = own(-rest.pivot);
        // Reads the parent's finished transform, so a parent must come before its children in the
        // rig's list.
        transforms_.push_back(rest.parent == Rig::none ? own : transforms_[rest.parent] * own);
    }
}
