/*
 * Two lists share one place in the room editor: one spawns prefabs into the room, the other shows
 * what has been spawned. Placing, deleting and duplicating change the scene first and then call
 * save_edited_items, which gathers the items, writes the room and rebuilds the list of placed
 * items through its init.
 */
#include "editor/room/panels.hpp"

#include <algorithm>

#include "editor/room/room_editor.hpp"
#include "engine/input/desktop.hpp"
#include "engine/world/view.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"

namespace {

void delete_item_near(Vec2 point) {
    constexpr double reach = 50;
    obj_item_editor* nearest = each<obj_item_editor>().nearest(point);
    // Only an item closer than 50 is deleted. It has to be gone at once, because the save below
    // gathers the items that still exist.
    if (nearest && distance(nearest->position(), point) < reach) nearest->destroy_now();
    save_edited_items();
}

}  // namespace

void obj_list_items_room_editor::on_create() {
    obj_list_files::on_create();
    exclude_folders = {"prefabs/walls/"};
    init();
}

void obj_list_items_room_editor::_hide_show() {
    block_visible = !block_visible;
    // block_visible holds the choice between the panels, and visible follows it. The other list
    // gets the opposite, so one of the two is shown after each switch.
    visible = is_placing();
    for (obj_list_created_objects& placed : each<obj_list_created_objects>()) placed.visible = !visible;
}

void obj_list_items_room_editor::on_global_press() {
    obj_list_files::on_global_press();
    if (shift_held() && !was_click_on_list) place_selected(pointer_in_room(mt_devId_p));
}

void obj_list_items_room_editor::on_key_pressed(Key key) {
    if (!shift_held() || !is_placing()) return;
    if (key == Key::keypad_plus) place_selected(pointer_in_room());
    if (key == Key::keypad_minus) delete_item_near(pointer_in_room());
}

void obj_list_items_room_editor::place_selected(Vec2 at) {
    const FileRow* prefab = selected_file();
    // Without a selected file, or while the palette is not visible, nothing is placed and nothing
    // is saved.
    if (!prefab || !visible) return;
    obj_item_editor::spawn(prefab->path(), at);
    save_edited_items();
}

void obj_list_items_room_editor::on_draw_end() {
    const FileRow* prefab = selected_file();
    if (prefab && shift_held()) draw_at_rest(loadSprite(prefab->sprite()), prefab->skin(), {.at = pointer_in_room()});
}

obj_list_created_objects::obj_list_created_objects() {
    column_width = 256;
    column_height = 60;
    visible = false;
}

void obj_list_created_objects::init() {
    rows_.clear();
    for (obj_item_editor& item : each<obj_item_editor>()) {
        // The number is taken before sorting, so it tells the item's place among the items, not
        // its row. Sprites b, a, b get 0, 1, 2 and are listed as 1, 0, 2, since the stable sort
        // keeps equal sprites in order.
        rows_.push_back({item, std::to_string(rows_.size()) + (item.is_overridden() ? " _*" : ""), item.data.sprite()});
    }
    std::ranges::stable_sort(rows_, {}, &Row::sprite);
}

void obj_list_created_objects::onClick() {
    if (obj_item_editor* item = selected_item()) item->on_right_press();
}

void obj_list_created_objects::on_key_pressed(Key key) {
    const obj_item_editor* source = selected_item();
    if (key != Key::d || !ctrl_held() || !visible || !source) return;
    // The overrides are cloned, so that later edits of the copy leave those of the source alone.
    obj_item_editor::spawn(source->data.path(), room_centre, source->overrided_data.clone());
    save_edited_items();
}

void obj_list_created_objects::draw_row(int row) {
    // An item can be destroyed before the next init; its row then shows just the label.
    if (const obj_item_editor* item = rows_[row].item) {
        draw_row_picture(row, item->image(), column_width / 4, item->skeleton().skin());
    }
    const Vec2 label = row_band(row).centre() + Vec2{column_width / 4, 0};
    draw_text(font0, row_text(row), {.at = label}, centred_text);
    if (row == selected_ind) draw_row_frame(row);
}
