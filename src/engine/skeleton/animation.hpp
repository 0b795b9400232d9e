#pragma once

#include <array>
#include <string>
#include <vector>

struct Keyframe {
    /// How a key is reached from the one before.
    enum class Easing { smooth, linear, in, out, back, bounce, step };
    using Values = std::array<double, 3>;

    double frame = 0;
    Values values{};
    Easing easing = Easing::smooth;
};

/// One property of one bone or slot, through time.
struct Timeline {
    enum class Property { move, turn, scale, show, color, alpha };

    Property property = Property::move;
    /// The bone or the slot.
    int target = 0;
    /// At least one, in order of time.
    std::vector<Keyframe> keys;
    /// The keys are read at `start + direction * frame`, so that a reversed timeline keeps the shape of its easings.
    double start = 0;
    double direction = 1;

    Keyframe::Values at(double frame) const;
};

struct Animation {
    std::string name;
    /// In frames, and above 0.
    double length = 1;
    std::vector<Timeline> timelines;

    /// False when every frame is the same.
    bool moves() const;
    void reverse();
    void mirror();
    /// Any number as a frame from 0 to the length, both included.
    double within_loop(double frame) const;
};
