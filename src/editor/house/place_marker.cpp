#include "editor/house/place_marker.hpp"

#include <algorithm>

#include "editor/house/house_editor.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/world/view.hpp"
#include "framework/images/fonts.hpp"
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

void obj_editor_hotel_room_btn::on_step() {
    // It stays large enough to find and to press with the whole house in view.
    scale = both(std::max(view().camera.width() / room_size.x / 3, 1.0));
}

void obj_editor_hotel_room_btn::on_destroy() {
    if (room_controller) room_controller->destroy_room();
}

obj_list_rooms_editor_hotel::obj_list_rooms_editor_hotel() {
    column_width = 192;
    column_height = 60;
}

void obj_list_rooms_editor_hotel::init(std::string sub_folder) {
    add_path_ = std::move(sub_folder);
    list = read_file_rows(get_exists_rooms_list(add_path_), RoomData().record.text("sprite"));
    shift_y = 0;
}

void obj_list_rooms_editor_hotel::onClick() {
    const FileRow& row = list[selected_ind];
    if (row.is_folder) return init(folder_behind(row, rooms_folder, add_path_));

    auto* editor = the<obj_editor_hotel_room_controller>();
    if (editor && object_to_update) editor->create_room(row.path().substr(layouts_root.size()), *object_to_update);
    selected_ind = no_row;
}

void obj_list_rooms_editor_hotel::on_global_press() {
    obj_gui_clickable_list::on_global_press();
    if (selected_ind == no_row) destroy_now();
}

void obj_list_rooms_editor_hotel::draw_row(int row) {
    constexpr double indent = 10;
    constexpr double label_height = 16;
    const Rect cell = row_band(row).grown({-4, -2});
    const Rect label{cell.left, cell.bottom - label_height, cell.right, cell.bottom};
    draw_thumbnail(loadSprite(list[row].sprite()), {cell.left, cell.top, cell.right, label.top - 1});

    // The column has no room for what all the paths start with.
    std::string text = row_text(row);
    if (text.starts_with(rooms_folder)) text.erase(0, rooms_folder.size());
    const double fit = std::min(text_scale, (column_width - 2 * indent) / text_width(font0, text));
    draw_rect(label, colors::white, 0.9);
    draw_text(font0, text, {.at = {x + indent, label.centre().y}, .scale = both(fit), .tint = colors::black},
              {.vertical = VerticalAlign::middle});
    if (row == selected_ind) draw_row_frame(row);
}
