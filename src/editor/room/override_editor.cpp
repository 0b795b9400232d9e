/*
 * Takes one item out of the room editor into a separate room, where a panel edits a clone of its
 * record beside a preview. open_override_editor keeps the editor's room persistent and changes
 * rooms. on_create then looks for the item that came along and sets up preview and panel, and the
 * return button goes back and flags the item to update when the room starts.
 */
#include "editor/room/override_editor.hpp"

#include "editor/kit/buttons.hpp"
#include "editor/prefab/parameters_editor.hpp"
#include "editor/room/editor_item.hpp"
#include "engine/world/view.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/floor/camera.hpp"
#include "items/depth_layers.hpp"

namespace {

constexpr double locker_depth = -1000;
constexpr double panel_width = 250;
/// Right of the panel, for the return button.
constexpr double margin = 64;

/// The only one that is not waiting in the room editor.
obj_item_editor* carried_item() {
    return the<obj_item_editor>();
}

void return_in_room_editor() {
    room_goto_ext(rm_room_editor, Transition::fade, false);
    each<obj_screen_locker>().destroy_all();
    if (obj_item_editor* item = carried_item()) item->update_on_room_start = true;
}

void edit(obj_item_editor& item, obj_room_editor_static_item& preview, double panel_depth) {
    // The item, the preview and the panel are all given this one clone, not item.data.record
    // itself.
    item.tracked_data = preview.data = item.data.record.clone();
    preview.data_updated();

    // On an interface 1280 wide the panel starts at 1280 - 250 - 64 = 966, and the return button
    // stands at 1248, the middle of the margin.
    const Vec2 corner{view().interface_size.x - panel_width - margin, 0};
    auto& panel = instance_create<obj_selected_prefab_parameters_editor>(corner, panel_depth);
    panel.update_column_width(panel_width);
    panel.prefab_data = preview.data;
    panel.names_to_reset_1 = item.tracked_names;
    panel.names_to_reset_2 = item.overrided_data;
    panel.need_reset_buttons = true;
    panel.buttons = false;
    panel.init();
}

}  // namespace

void open_override_editor() {
    // Persistent, so that the locker outlasts the change of room. return_in_room_editor destroys
    // it.
    create_locker(locker_depth).persistent = true;
    set_room_persistent(true);
    room_goto_ext(rm_editor_object_in_room, Transition::fade, false);
}

void obj_editor_prefab_override_controller::on_create() {
    instance_create<camera>();
    auto& preview = instance_create<obj_room_editor_static_item>(view().camera.centre() - Vec2{221, 0}, depth - 5);
    if (obj_item_editor* item = carried_item()) edit(*item, preview, depth);

    const double button_x = view().interface_size.x - margin / 2;
    create_toolbar_button(button_x, depth - depth_step, "spr_debug_plus_sprite", return_in_room_editor).angle = 45;
}
