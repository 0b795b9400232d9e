/*
 * Lets one zone of a prefab be reshaped with the pointer and the keypad. On creation the zone is
 * read from the record into `slot_array`, `height_mark_` and `_is_deep`. A press picks what is
 * held, each step moves it to the pointer, and the release writes the zone back and refreshes the
 * prefab. Keys change the same fields and write them to the record without a refresh. Positions
 * are relative to the prefab's origin, so the pointer has the origin taken off before it is
 * compared or stored.
 */
#include "editor/prefab/zone_handle.hpp"

#include <cmath>

#include "editor/debug/overlay.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/images/fonts.hpp"
#include "framework/screen/screen.hpp"
#include "items/records/item_data.hpp"

namespace {

/// How near to a corner the pointer has to be.
constexpr double grab_reach = 50;
// Smaller than `grab_reach`, so a corner that can be dragged from here may still be too far off to
// remove.
constexpr double remove_reach = 20;
constexpr double insert_reach = 500;

// With fewer corners the zone would enclose no area.
constexpr size_t fewest_corners = 3;

}  // namespace

void obj_editor_item_slots::on_create() {
    const List zones = prefab_data.list("items_slots");
    if (my_index == zones.size()) {
        // A new zone starts as a square of 20 by 20 around the origin and goes into the record at
        // once.
        slot_array = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        return array_to_struct();
    }
    Record slot_data = zones[my_index].record();
    slot_data.set_if_absent("index", my_index);
    slot_data.set_if_absent("height", -1);
    slot_data.set_if_absent("is_deep", false);
    struct_to_array(slot_data);
    refresh_selected_prefab();
}

void obj_editor_item_slots::struct_to_array(const Record& slot_data) {
    slot_array = item_slots_struct_to_array(slot_data);
    // The corners have to be read before this, since `top()` depends on them. With a top of -40
    // and a height of 30 the mark lies at y -70, and `my_height()` gives back -40 + 70 = 30.
    if (const double height = slot_data.number("height", -1); height != -1) height_mark_ = Vec2{0, top() - height};
    _is_deep = slot_data.flag("is_deep");
}

// Builds the zone's record anew, so that the coordinates of a removed corner do not stay behind.
// Corner 0 is written as x1 and y1.
void obj_editor_item_slots::array_to_struct() {
    Record slot_data;
    for (size_t i = 0; i < slot_array.size(); ++i) {
        slot_data.set("x" + std::to_string(i + 1), slot_array[i].x);
        slot_data.set("y" + std::to_string(i + 1), slot_array[i].y);
    }
    slot_data.merge({{"index", my_index}, {"height", my_height()}, {"is_deep", _is_deep}});
    prefab_data.list("items_slots").set(my_index, slot_data);
}

double obj_editor_item_slots::top() const {
    return slot_array.empty() ? 0 : Rect::around(slot_array).top;
}

std::optional<int> obj_editor_item_slots::nearest_corner(Vec2 point, double reach) const {
    std::optional<int> nearest;
    for (int i = 0; i < std::ssize(slot_array); ++i) {
        const double gap = distance(slot_array[i], point);
        if (gap >= reach) continue;
        // Narrowing the reach to the best gap so far leaves the closest corner. One exactly at the
        // reach does not count.
        reach = gap;
        nearest = i;
    }
    return nearest;
}

std::optional<int> obj_editor_item_slots::place_for_corner(Vec2 point) const {
    const int count = static_cast<int>(slot_array.size());
    if (count == 0) return 0;
    const std::optional<int> nearest = nearest_corner(point, insert_reach);
    // The corners form a ring: of 4, if 3 is the nearest, next is 0 and previous is 2. With none
    // in reach they are 0 and 3.
    const int next = nearest ? (*nearest + 1) % count : 0;
    const int previous = (nearest.value_or(0) + count - 1) % count;

    if (Rect::around(slot_array).contains(point)) {
        const bool is_near =
            distance(slot_array[next], point) < insert_reach || distance(slot_array[previous], point) < insert_reach;
        return is_near ? nearest : std::nullopt;
    }
    const Vec2 to_next = slot_array[next] - point;
    const Vec2 to_previous = slot_array[previous] - point;
    // The two neighbours are compared along y if both lie above or both lie below the point, and
    // along x otherwise. A tie goes to `next`.
    const bool is_above_or_below_both = to_next.y * to_previous.y > 0;
    const double Vec2::*axis = is_above_or_below_both ? &Vec2::y : &Vec2::x;
    return std::abs(to_previous.*axis) < std::abs(to_next.*axis) ? previous : next;
}

// With Ctrl, a press anywhere takes hold of the height's mark. Without it, a press that is 50 or
// more from every corner closes the handle.
void obj_editor_item_slots::on_global_press() {
    change_ind = ctrl_held() ? std::nullopt : nearest_corner(mt_mouse() - origin(), grab_reach);
    md = change_ind || ctrl_held();
    if (!md) destroy_now();
}

void obj_editor_item_slots::on_step() {
    if (!md) return;
    const Vec2 pointer = mt_mouse() - origin();
    if (change_ind) {
        slot_array[*change_ind] = pointer;
    } else {
        height_mark_ = pointer;
    }
    // Has to come after the move above, which would otherwise set the mark again in the same step.
    // No mark is stored as a height of -1.
    if (ctrl_held() && shift_held() && alt_held()) height_mark_.reset();
}

void obj_editor_item_slots::on_global_release() {
    if (!md) return;
    md = false;
    array_to_struct();
    refresh_selected_prefab();
}

void obj_editor_item_slots::on_key_pressed(Key key) {
    // A held corner has to keep its number.
    if (md && key != Key::d) return;
    const Vec2 pointer = pointer_in_room() - origin();
    if (key == Key::d) {
        _is_deep = !_is_deep;
    } else if (key == Key::keypad_plus) {
        if (const auto place = place_for_corner(pointer)) slot_array.insert(slot_array.begin() + *place, pointer);
    } else if (key == Key::keypad_minus) {
        const auto corner = nearest_corner(pointer, remove_reach);
        if (corner && slot_array.size() > fewest_corners) slot_array.erase(slot_array.begin() + *corner);
    } else {
        return;
    }
    array_to_struct();
}

void obj_editor_item_slots::on_draw() {
    const double size = global().game_height / max_height;
    draw_furniture_zone(placed_at(origin(), slot_array), colors::red);
    for (size_t i = 0; i < slot_array.size(); ++i) {
        const Vec2 corner = origin() + slot_array[i];
        draw_disc(corner, 5 * size, colors::green);
        // Zones are often thin, so the numbers of the lower corners go underneath.
        const bool is_low = slot_array[i].y > Rect::around(slot_array).centre().y;
        draw_text(font0, std::to_string(i),
                  {.at = corner + Vec2{0, is_low ? 3.0 : -3.0}, .scale = both(size), .tint = colors::black},
                  {Align::centre, is_low ? VerticalAlign::top : VerticalAlign::bottom});
    }
    // The line is as long as the height. Only the height is stored, so a mark read from the record
    // is back at x 0.
    if (height_mark_) draw_line(origin() + *height_mark_, origin() + Vec2{height_mark_->x, top()}, magenta);
    draw_debug_label("my_height " + number_text(my_height()), origin() - Vec2{100, 100});
    draw_debug_label("_is_deep " + to_text(_is_deep), origin() - Vec2{100, 75});
}
