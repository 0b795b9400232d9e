/*
 * Drags made with the Down key held alternate between two jobs, and the content of group_ decides
 * which. While it is empty, the release marks the items under the band. While it holds items,
 * on_step carries them with the pointer, and the release puts them down and saves the room.
 */
#include "editor/room/group_selector.hpp"

#include <utility>

#include "editor/room/room_editor.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "items/depth_layers.hpp"

bool is_selecting_group() {
    const auto* selector = the<obj_room_editor_items_selector>();
    return selector && selector->md;
}

void obj_room_editor_items_selector::on_global_press() {
    if (!key_held(Key::down)) return;
    md = true;
    band_start_ = mt_mouse();
    // Items destroyed since they were marked leave the group here. If none is left, this drag
    // draws a new band.
    std::erase(group_, nullptr);
}

void obj_room_editor_items_selector::on_step() {
    if (!md) return;
    for (obj_item_editor* item : still_alive(group_)) {
        item->set_position(mt_mouse() + Vec2{item->md_x, item->md_y});
        item->depth = calculate_depth(-100);
    }
}

void obj_room_editor_items_selector::on_global_release() {
    // A release that ends no drag of the selector changes nothing.
    if (!std::exchange(md, false)) return;
    if (group_.empty()) {
        mark_group();
    } else {
        drop_group();
    }
}

Rect obj_room_editor_items_selector::select_rect() const {
    return Rect::around(Polygon{band_start_, mt_mouse()});
}

void obj_room_editor_items_selector::mark_group() {
    for (obj_item_editor& item : each<obj_item_editor>()) {
        if (item.is<obj_item_editor_bg>() || !item.item_box().overlaps(select_rect())) continue;
        // An item at x 300 with the pointer at 340 keeps -40, which on_step adds to the pointer's
        // x.
        item.md_x = item.x - mt_mouse_x;
        item.md_y = item.y - mt_mouse_y;
        group_.push_back(item);
    }
}

void obj_room_editor_items_selector::drop_group() {
    // Emptying the group here makes the next drag a band again.
    const std::vector<obj_item_editor*> items = still_alive(std::exchange(group_, {}));
    // All come down first, or each would take its depth from a neighbour that is still in the air.
    for (obj_item_editor* item : items) item->depth = item->start_depth;
    for (obj_item_editor* item : items) item->init();
    save_edited_items();
}

void obj_room_editor_items_selector::on_draw_end() {
    if (md && group_.empty()) draw_rect(select_rect(), colors::green, 0.5);
}
