#include "editor/kit/pop_up_list.hpp"

#include <algorithm>

#include "editor/kit/selected_prefab.hpp"

PopUpList::PopUpList() {
    text_scale = 0.7;
    draw_start_y = 30;
    window_height = 200;
}

void PopUpList::onClick() {
    // A copy: the action may replace the rows.
    edit_parameter(row_text(selected_ind));
    selected_ind = no_row;
}

void PopUpList::on_global_press() {
    obj_gui_clickable_list::on_global_press();
    if (!was_click_on_list || !has_selection()) destroy_now();
}

void PopUpList::on_step() {
    obj_gui_clickable_list::on_step();
    if (right_limit) x = std::min(x, *right_limit - column_width);
}

void InstantList::on_global_press() {
    PopUpList::on_global_press();
    if (is_alive()) onClick();
}

void obj_list_data::edit_parameter(const std::string& row) {
    prefab_data.set(parameter_name, row);
    refresh_selected_prefab();
}
