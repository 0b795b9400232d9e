#pragma once

#include <cstdint>

/// A timer that reads and is set like a number of frames: `alarm[0] = seconds(3)` fires three seconds from now.
class Alarm {
public:
    static constexpr int off = -1;

    /// Anything under one frame switches it off.
    Alarm& operator=(int frames);
    /// The frames left, or `off`.
    operator int() const;
    bool is_set() const { return due_ != never; }

private:
    friend class World;
    static constexpr std::int64_t never = INT64_MAX;

    std::int64_t due_ = never;
};
