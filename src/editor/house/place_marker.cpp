#include "editor/house/place_marker.hpp"

#include <algorithm>

#include "editor/house/house_editor.hpp"
#include "engine/graphics/draw.hpp"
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
    draw_row_picture(row, loadSprite(list[row].sprite()), column_width / 2);

    // Black does not read on the panel or on a picture, so the path has a label of its own. It leaves out what all
    // paths start with, which the column has no room for.
    constexpr double indent = 10;
    const Rect band = row_band(row);
    const Rect label{band.left + 4, band.bottom - 17, band.right - 4, band.bottom - 1};
    std::string text = row_text(row);
    if (text.starts_with(rooms_folder)) text.erase(0, rooms_folder.size());
    const double fit = std::min(text_scale, (column_width - 2 * indent) / text_width(font0, text));
    draw_rect(label, colors::white, 0.9);
    draw_text(font0, text, {.at = {band.left + indent, label.centre().y}, .scale = both(fit), .tint = colors::black},
              {.vertical = VerticalAlign::middle});
    if (row == selected_ind) draw_row_frame(row);
}
