/*
 * Lets the user pick a room file for a place in the house. A press on a marker opens a chooser
 * that remembers the marker; a file picked there goes back through update_data to the house
 * editor, which builds the room and may move the marker. The marker owns its live room and
 * destroys it when it goes itself.
 */
#include "editor/house/place_marker.hpp"

#include <algorithm>

#include "editor/house/house_editor.hpp"
#include "engine/core/text.hpp"
#include "engine/world/view.hpp"
#include "framework/images/loading.hpp"

void obj_editor_hotel_room_btn::on_create() {
    set_image(spr_gear());
    depth = calculate_depth(-100);
}

void obj_editor_hotel_room_btn::on_press() {
    if (!is_press_on_list()) choose_rooom();
}

void obj_editor_hotel_room_btn::choose_rooom() {
    auto& chooser = instance_create<obj_list_rooms_editor_hotel>({}, -1000);
    chooser.object_to_update = this;
    chooser.init();
}

void obj_editor_hotel_room_btn::update_data(const std::string& room_path) {
    if (auto* editor = the<obj_editor_hotel_room_controller>()) editor->create_room(room_path, *this);
}

// A camera view up to three times as wide as room_size leaves the scale at 1; one six times as
// wide gives 2.
void obj_editor_hotel_room_btn::on_step() {
    // It stays large enough to find and to press with the whole house in view.
    scale = both(std::max(view().camera.width() / room_size.x / 3, 1.0));
}

void obj_editor_hotel_room_btn::on_destroy() {
    if (room_controller) room_controller->destroy_room();
}

obj_list_rooms_editor_hotel::obj_list_rooms_editor_hotel() {
    column_width = 192;
    default_file_path = rooms_folder;
    default_func_get_list = get_exists_rooms_list;
    default_sprite_path = RoomData().record.text("sprite");
}

void obj_list_rooms_editor_hotel::onClick() {
    const FileRow* room = selected_file();
    if (!room) return obj_list_files::onClick();
    // The house stores paths without layouts_root, and the editor puts it back on loading:
    // "default/rooms/a.json" is passed on as "rooms/a.json".
    if (object_to_update) object_to_update->update_data(room->path().substr(layouts_root.size()));
    selected_ind = no_row;
}

void obj_list_rooms_editor_hotel::on_global_press() {
    obj_list_files::on_global_press();
    // Tested after the base class has handled the press, so that a selection changed by it counts.
    if (selected_ind == no_row) destroy_now();
}

void obj_list_rooms_editor_hotel::draw_row(int row) {
    // The column has no room for what all the paths start with.
    draw_captioned_row(row, replace_all(row_text(row), rooms_folder, ""));
}
