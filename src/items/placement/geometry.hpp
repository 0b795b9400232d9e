#pragma once

#include <optional>
#include <span>
#include <vector>

#include "items/records/item_data.hpp"

/// The cross product.
constexpr double vektor_multi(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Less by a clear margin.
constexpr bool real_less(double a, double b) {
    return b - a > 0.001;
}

/// A proper crossing: touching and running along each other do not count.
bool segments_intersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

/// Whether the segment crosses an odd number of edges. From a far point, that is whether `to` lies inside.
bool ray_cast(Vec2 from, Vec2 to, std::span<const Vec2> polygon);

/// The even-odd test along a level ray.
bool point_in_polygon(Vec2 point, std::span<const Vec2> polygon);

/// None for a polygon without corners.
std::optional<Vec2> nearest_on_outline(Vec2 point, std::span<const Vec2> polygon);

/// The largest scale, in hundredths from 1 down to 0.71, at which `size` fits into `room`.
std::optional<double> fit_scale(Vec2 size, Vec2 room);

/// The shift that keeps a box between a slot's sides and, if the slot has a free height, under it and off its bottom.
/// A box that is too wide gets `contact` to the slot's middle.
Vec2 shift_into_slot(const Rect& box, Vec2 contact, const SlotZone& slot);

/// Whether a corner lies in the box, or the endless line through an edge meets it.
bool check_intersection(const Rect& box, std::span<const Vec2> polygon);

struct PolygonGrid {
    static constexpr double cell_size = 10;

    Vec2 corner;
    /// By column, then by row: whether the cell's centre lies in the polygon.
    std::vector<std::vector<bool>> cells;
};

PolygonGrid make_grid_for_polygon(std::span<const Vec2> polygon);
