#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/skeleton/rig.hpp"

/// Multiplies colour and opacity. Each factor is 1 for no change.
struct Tint {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    static Tint of(Color color, double alpha);

    Tint operator*(const Tint& other) const;
    Color color() const;
};

/// A rig at one moment. It must not outlive the rig.
class Pose {
public:
    /// At rest.
    explicit Pose(const Rig& rig);
    Pose(const Rig& rig, const Animation& animation, double frame);

    /// Sets what the animation keys, and leaves the rest as it is.
    void apply(const Animation& animation, double frame);
    /// Moves that share of the way to another pose. The slots keep their parts.
    void blend_towards(const Pose& other, double amount);

    bool shows(int part) const { return slots_[rig_->parts[part].slot].part == part; }
    const Tint& tint(int slot) const { return slots_[slot].tint; }

    /// Carries a point of the drawing to where that bone has taken it.
    const Transform& transform(int bone) const;
    Vec2 position(int bone) const { return transform(bone)(rig_->bones[bone].pivot); }
    std::vector<Polygon> bounds() const;

private:
    struct Bone {
        Vec2 move;
        double turn = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        int part = Rig::none;
        Tint tint;
    };

    void place_bones() const;

    const Rig* rig_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    /// Empty until asked for.
    mutable std::vector<Transform> transforms_;
};
