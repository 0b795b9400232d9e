#pragma once

#include <vector>

#include "engine/core/geometry.hpp"

struct PathPoint {
    Vec2 at;
    /// A factor on the follower's speed, blended from point to point.
    double pace = 1;
};

using Path = std::vector<PathPoint>;

/// One follower's progress along a path that is not empty.
class PathRun {
public:
    /// The path is moved so that it starts at `from`; with a negative speed, so that it ends there.
    PathRun(Path path, Vec2 from, double initial_speed);

    /// Units a frame. Negate it to turn back.
    double speed;

    /// From 0 at the first point to 1 at the last.
    double progress() const { return length_ > 0 ? travelled_ / length_ : 1; }
    Vec2 position() const { return sample().at; }
    /// Moves on one frame; true on reaching the end that it heads for.
    bool advance();
    /// Moves the whole path, and the follower's place on it.
    void shift(Vec2 by);

private:
    PathPoint sample() const;

    Path path_;
    double length_ = 0;
    double travelled_ = 0;
};
