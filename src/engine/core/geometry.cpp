/*
 * Works out angles, boxes, polygon hits and affine maps for a plane whose y grows downwards.
 * Turning goes through rotated(), so transforms share its counter-clockwise sense, and mapped
 * boxes are rebuilt from their four corners.
 */
#include "engine/core/geometry.hpp"

#include <algorithm>
#include <array>

double distance(Vec2 a, Vec2 b) {
    const Vec2 gap = b - a;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

double direction(Vec2 from, Vec2 to) {
    // The y difference is reversed because up is negative: a target straight above gives 90, one
    // straight below -90, which becomes 270.
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) / radians(1);
    return degrees < 0 ? degrees + 360 : degrees;
}

Vec2 rotated(Vec2 vector, double degrees) {
    if (degrees == 0) return vector;
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    return {vector.x * cos + vector.y * sin, vector.y * cos - vector.x * sin};
}

Rect Rect::around(std::span<const Vec2> points) {
    if (points.empty()) return {};
    // Starts at the first point, as a default box would draw the origin in.
    Rect box = at(points.front(), {});
    for (const Vec2 p : points) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

bool polygon_contains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Counts edges crossed to the right of the point. One end is strict, so a corner at the
        // point's height is not counted twice, and level edges are left out, which keeps the
        // division below from dividing by zero.
        const bool straddles = (a.y > point.y) != (b.y > point.y);
        if (straddles && point.x < mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

Transform Transform::of(Vec2 at, Vec2 scale, double degrees) {
    const Vec2 along = rotated({1, 0}, degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, at};
}

Rect Transform::operator()(const Rect& box) const {
    const Transform& map = *this;
    return Rect::around(std::array{map(Vec2{box.left, box.top}), map(Vec2{box.right, box.top}),
                                   map(Vec2{box.right, box.bottom}), map(Vec2{box.left, box.bottom})});
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they are mapped without the origin; only the inner origin is moved
    // by it.
    const Transform linear{x_axis, y_axis, {}};
    return {linear(inner.x_axis), linear(inner.y_axis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const double area = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    const double factor = area == 0 ? NAN : 1 / area;
    const Transform linear{Vec2{y_axis.y, -x_axis.y} * factor, Vec2{-y_axis.x, x_axis.x} * factor, {}};
    // Undoing "map, then move" takes the mapped origin off again, hence the minus.
    return {linear.x_axis, linear.y_axis, -linear(origin)};
}

Rect joined(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
