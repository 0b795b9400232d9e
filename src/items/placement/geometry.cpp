/*
 * Plane geometry for placing items: it tells whether a point lies in a slot, finds the nearest
 * point on a slot's outline, and works out the scale and shift with which a box fits there.
 * Polygons are plain lists of corners whose last edge runs back to the first corner. The functions
 * keep no state and work only on their arguments.
 */
#include "items/placement/geometry.hpp"

#include <algorithm>

namespace {

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 corner_after(std::span<const Vec2> polygon, size_t index) {
    return polygon[index + 1 < polygon.size() ? index + 1 : 0];
}

/// Whether `p` and `q` lie clearly on opposite sides of the line through `a` and `b`.
bool line_parts(Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
    // The two cross products have opposite signs when the points lie on opposite sides. A point on
    // the line makes the product 0, which fails the margin, so touching does not count.
    return real_less(vektor_multi(b - a, p - a) * vektor_multi(b - a, q - a), 0);
}

Vec2 nearest_on_edge(Vec2 point, Vec2 a, Vec2 b) {
    const double length_squared = dot(b - a, b - a);
    // The projection is clamped to 0..1 to stay between the ends. Two equal corners would make it
    // divide by zero, so such an edge counts as its first corner.
    return length_squared == 0 ? a : mix(a, b, clamp(dot(point - a, b - a) / length_squared, 0, 1));
}

bool line_meets(Vec2 a, Vec2 b, const Rect& box) {
    const auto side = [&](double x, double y) { return vektor_multi(b - a, Vec2{x, y} - a); };
    const auto [least, most] = std::minmax(
        {side(box.left, box.top), side(box.right, box.top), side(box.left, box.bottom), side(box.right, box.bottom)});
    // The line meets the box when the corners are not all on one side of it. For equal points
    // every side is 0, which would pass, hence the first test.
    return a != b && least <= 0 && most >= 0;
}

}  // namespace

bool segments_intersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    return line_parts(b1, b2, a1, a2) && line_parts(a1, a2, b1, b2);
}

bool ray_cast(Vec2 from, Vec2 to, std::span<const Vec2> polygon) {
    bool is_odd = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        is_odd ^= segments_intersect(from, to, polygon[i], corner_after(polygon, i));
    }
    return is_odd;
}

bool point_in_polygon(Vec2 point, std::span<const Vec2> polygon) {
    return polygon_contains(polygon, point);
}

std::optional<Vec2> nearest_on_outline(Vec2 point, std::span<const Vec2> polygon) {
    std::optional<Vec2> best;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 near = nearest_on_edge(point, polygon[i], corner_after(polygon, i));
        // The comparison is strict, so of two equally near edges the earlier one wins.
        if (!best || dot(near - point, near - point) < dot(*best - point, *best - point)) best = near;
    }
    return best;
}

std::optional<double> fit_scale(Vec2 size, Vec2 room) {
    // Counting whole percents keeps the steps exact. A width of 100 in a room of 85 gives 0.85; in
    // a room of 70 even 0.71 is too wide, so there is none.
    for (int percent = 100; percent > 70; --percent) {
        const double scale = percent / 100.0;
        if (at_most(size.x * scale, room.x) && at_most(size.y * scale, room.y)) return scale;
    }
    return std::nullopt;
}

Vec2 shift_into_slot(const Rect& box, Vec2 contact, const SlotZone& slot) {
    const Rect zone = Rect::around(slot.points);
    Vec2 shift;
    shift.x = box.width() > zone.width() ? zone.centre().x - contact.x
                                         : clamp(0, zone.left - box.left, zone.right - box.right);
    if (slot.height) {
        const double ceiling = zone.top - *slot.height;
        // The ceiling comes first: a box that rises above it is only pushed down, even if its
        // bottom then passes the zone's. Any other box is only ever lifted.
        shift.y = box.top < ceiling ? ceiling - box.top : std::min(0.0, zone.bottom - box.bottom);
    }
    return shift;
}

bool check_intersection(const Rect& box, std::span<const Vec2> polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (box.contains(polygon[i]) || line_meets(polygon[i], corner_after(polygon, i), box)) return true;
    }
    return false;
}

PolygonGrid make_grid_for_polygon(std::span<const Vec2> polygon) {
    const Rect box = Rect::around(polygon);
    // Rounded up, so the last cells may stick out of the box. A width of 23 gives 3 columns with
    // centres at 5, 15 and 25, the last of them outside.
    const int columns = to_int(std::ceil(box.width() / PolygonGrid::cell_size));
    const int rows = to_int(std::ceil(box.height() / PolygonGrid::cell_size));

    PolygonGrid grid{box.corner(), std::vector(columns, std::vector<bool>(rows))};
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 centre = grid.corner + Vec2{column + 0.5, row + 0.5} * PolygonGrid::cell_size;
            grid.cells[column][row] = point_in_polygon(centre, polygon);
        }
    }
    return grid;
}
