#pragma once

#include <cmath>
#include <numbers>

inline constexpr int frames_per_second = 30;

/// A time in seconds as a number of frames.
constexpr int seconds(double time) {
    return static_cast<int>(time * frames_per_second + 0.5);
}

/// Numbers this close count as equal, so that ten steps of 0.1 reach 1.
inline constexpr double tolerance = 0.00001;

constexpr bool nearly(double a, double b) {
    return a == b || (a - b <= tolerance && b - a <= tolerance);
}
constexpr bool at_least(double a, double b) {
    return a >= b - tolerance;
}
constexpr bool at_most(double a, double b) {
    return a <= b + tolerance;
}

/// Unlike std::clamp this is defined when the bounds cross: the upper one wins.
constexpr double clamp(double value, double low, double high) {
    const double raised = value > low ? value : low;
    return raised < high ? raised : high;
}

constexpr double mix(double from, double to, double amount) {
    return from + (to - from) * amount;
}

constexpr int sign(double value) {
    return (value > 0) - (value < 0);
}

constexpr double radians(double angle) {
    return angle * std::numbers::pi / 180;
}

/// Truncates any number, however wild. The result leaves room to add two of them.
constexpr int to_int(double value) {
    return value == value ? static_cast<int>(clamp(value, -1e9, 1e9)) : 0;
}
