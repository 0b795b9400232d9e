/*
 * Draws debug marks at the end of a draw, and only in editor mode. One pass marks the items, then
 * the zones of selected prefabs, then whatever brings its own outlines, so later marks lie over
 * earlier ones. The zone helper is open to other classes too, and takes its line width from the
 * current view.
 */
#include "editor/debug/overlay.hpp"

#include <algorithm>
#include <utility>

#include "editor/kit/selected_prefab.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/world/view.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/fonts.hpp"
#include "framework/persistent/debug_data.hpp"
#include "items/item/item.hpp"

namespace {

constexpr Vec2 label_scale = both(0.75);

void draw_item_marks(obj_item& item) {
    if (!equals_to_oneof(item.data.type(), "furniture", "holder")) {
        if (item.md) draw_rect_outline(item.item_box(), colors::white);
    } else if (std::exchange(item.debug_draw, true)) {
        // The exchange gives back the old flag, so a pass that finds it false only sets it, and
        // the slots show from the next pass on.
        for (const SlotZone& slot : item.polygons) draw_furniture_zone(slot.points, colors::green);
    }
    draw_line(item.position(), item.contact_point(), colors::black);
    draw_image(Image::builtin("spr_debug_origin"), {.at = item.contact_point()});
    draw_text(Font3, number_text(item.depth), {.at = {item.x, item.y - 5}, .scale = label_scale, .tint = colors::black},
              centred_text);
}

void draw_prefab_zones(const obj_selected_prefab& prefab) {
    // Only the horizontal scale is taken over: at a scale.x of -1, a corner at (10, 5) lands at
    // (-10, 5) from the prefab.
    const Transform placed = Transform::of(prefab.position(), {prefab.scale.x, 1});
    for (SlotZone& zone : ItemData(prefab.data).items_slots()) {
        if (zone.points.empty()) continue;
        for (Vec2& point : zone.points) point = placed(point);
        draw_furniture_zone(zone.points, colors::green);
        draw_debug_label("zone " + number_text(zone.index), zone.points.front());
    }
}

}  // namespace

void obj_debug_items_debug_drawer::on_draw_end() {
    if (!in_editor_mode()) return;
    for (obj_item& item : each<obj_item>()) draw_item_marks(item);
    for (const obj_selected_prefab& prefab : each<obj_selected_prefab>()) draw_prefab_zones(prefab);
    for (const HasDebugOutlines& shape : each<HasDebugOutlines>()) shape.draw_debug_outlines();
}

Polygon placed_at(Vec2 origin, Polygon corners) {
    for (Vec2& corner : corners) corner += origin;
    return corners;
}

double hairline_width() {
    // A camera 2048 wide on a port of 1024 gives 2. At 512 on 1024, the 0.5 is raised to 1.
    return std::max(view().camera.width() / view().port_size.x, 1.0);
}

void draw_furniture_zone(const Polygon& points, Color color, double alpha) {
    if (!points.empty()) draw_polygon_outline(points, color, alpha, hairline_width());
}

void draw_debug_label(std::string_view text, Vec2 at) {
    const Vec2 size = text_size(Font3, text) * label_scale;
    // The plate reaches up from `at`: a label 15 high at y 200 starts at y 185.
    const Rect plate = Rect::at({at.x, at.y - size.y}, size);
    draw_rect(plate.grown({2, 0}), colors::black, 0.6);
    draw_text(Font3, text, {.at = plate.corner(), .scale = label_scale});
}
