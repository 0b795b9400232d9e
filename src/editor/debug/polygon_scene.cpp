/*
 * Sets up a scene for trying out polygon subtraction by hand. Dropping the square hands its
 * outline, moved to where it lies, to each test polygon, which passes it with its current corners
 * to the virtual subtract_polygons and keeps the result. Cuts therefore add up from drop to drop.
 * The outlines are drawn by the overlay's drawer, which the scene creates along with the shapes.
 */
#include "editor/debug/polygon_scene.hpp"

#include <algorithm>

#include "engine/input/desktop.hpp"
#include "hotel/floor/camera.hpp"
#include "items/placement/geometry.hpp"

namespace {

constexpr Color dark_red{128, 0, 0};

/// In the order in which the segment meets them.
Polygon crossings(Vec2 from, Vec2 to, const Polygon& outline) {
    Polygon points;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        if (!segments_intersect(from, to, a, b)) continue;
        // The ratio of the two cross products is how far along the segment the crossing lies. From
        // (0, 0) to (10, 0) against (4, -5) to (4, 5) it is 40 / 100 = 0.4, so the point is (4,
        // 0).
        points.push_back(mix(from, to, vektor_multi(a - from, b - a) / vektor_multi(to - from, b - a)));
    }
    std::ranges::sort(points, {}, [&](Vec2 point) { return distance(from, point); });
    return points;
}

}  // namespace

void obj_debug_polygon::on_create() {
    // Cuts change polygon_ alone, so to_draw keeps the whole quad to compare with while alt is
    // held.
    polygon_ = to_draw = placed_at(position(), {{-357, -102.5}, {359, -101.5}, {359, 114.5}, {-356, 112.5}});
}

void obj_debug_polygon::substract_me(const Polygon& subtracter) {
    if (polygon_.size() >= 3 && subtracter.size() >= 3) polygon_ = subtract_polygons(polygon_, subtracter);
}

Polygon obj_debug_polygon::subtract_polygons(const Polygon& target, const Polygon& subtracter) const {
    Polygon rest = target;
    std::erase_if(rest, [&](Vec2 corner) { return polygon_contains(subtracter, corner); });
    return rest;
}

void obj_debug_polygon::draw_debug_outlines() const {
    draw_furniture_zone(polygon_, colors::red);
    if (alt_held()) draw_furniture_zone(to_draw, dark_red);
}

Polygon obj_debug_polygon155::subtract_polygons(const Polygon& target, const Polygon& subtracter) const {
    Polygon rest;
    for (size_t i = 0; i < target.size(); ++i) {
        if (!polygon_contains(subtracter, target[i])) rest.push_back(target[i]);
        // Added right after the edge's first corner, which keeps the outline in order: a square
        // over one corner of the quad replaces that corner with two crossings.
        for (Vec2 point : crossings(target[i], target[(i + 1) % target.size()], subtracter)) rest.push_back(point);
    }
    return rest;
}

Polygon obj_debug_polygon_substracter::polygon() const {
    return placed_at(position(), items_zones);
}

void obj_debug_polygon_substracter::callback_OnDragEnd() {
    for (obj_debug_polygon& target : each<obj_debug_polygon>()) target.substract_me(polygon());
}

void obj_debug_polygon_substracter::draw_debug_outlines() const {
    draw_furniture_zone(polygon(), magenta);
}

void obj_debug_room_loader_controller152::on_create() {
    instance_create<obj_debug_items_debug_drawer>({}, 0);
    instance_create<camera>({}, 0);
    instance_create<obj_debug_polygon>(room_centre, -10);
    instance_create<obj_debug_polygon_substracter>({100, 100}, -20);
}
