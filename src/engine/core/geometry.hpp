#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

/// A point, a size or a pair of scales. y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// For whole numbers, which braces would not take.
constexpr Vec2 vec2(double x, double y) {
    return {x, y};
}
constexpr Vec2 both(double value) {
    return {value, value};
}
constexpr Vec2 mix(Vec2 from, Vec2 to, double amount) {
    return from + (to - from) * amount;
}
double distance(Vec2 a, Vec2 b);

/// Degrees, counter-clockwise on the screen, 0 to the right.
double direction(Vec2 from, Vec2 to);
Vec2 rotated(Vec2 vector, double degrees);

/// An upright box. Its edges belong to it.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Rect centred(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }
    static Rect around(std::span<const Vec2> points);

    bool operator==(const Rect&) const = default;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 corner() const { return {left, top}; }
    constexpr Vec2 centre() const { return corner() + size() / 2; }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect grown(Vec2 by) const { return {left - by.x, top - by.y, right + by.x, bottom + by.y}; }
    constexpr Vec2 nearest_to(Vec2 p) const { return {clamp(p.x, left, right), clamp(p.y, top, bottom)}; }

    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool overlaps(const Rect& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    bool overlaps_circle(Vec2 point, double radius) const { return distance(nearest_to(point), point) <= radius; }
};

/// The least box that holds both.
Rect joined(const Rect& a, const Rect& b);

using Polygon = std::vector<Vec2>;

bool polygon_contains(std::span<const Vec2> polygon, Vec2 point);

/// An affine map of the plane.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Transform of(Vec2 at, Vec2 scale = {1, 1}, double degrees = 0);

    constexpr Vec2 operator()(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
    /// The upright box around the mapped corners.
    Rect operator()(const Rect& box) const;
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    /// Of a map that flattens the plane, the inverse sends every point to no number, which no box contains.
    Transform inverse() const;
};
