/*
 * Turns a press on a row into an edit through `edit_parameter`, and closes the list by way of its
 * selection: `onClick` clears it, and `close_on_stray_press` then finds none.
 */
#include "editor/kit/pop_up_list.hpp"

#include <algorithm>

#include "editor/prefab/parameters_editor.hpp"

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
    close_on_stray_press();
}

void PopUpList::on_step() {
    obj_gui_clickable_list::on_step();
    if (right_limit) x = std::min(x, *right_limit - column_width);
}

void InstantList::on_global_press() {
    PopUpList::on_global_press();
    // Still alive means that a row is selected. Acting only after the closing check is what leaves
    // the list open.
    if (is_alive()) onClick();
}

void obj_list_data::edit_parameter(const std::string& row) {
    prefab_data.set(parameter_name, row);
    refresh_selected_prefab();
}

std::optional<double> parameters_edge() {
    const auto* parameters = the<obj_selected_prefab_parameters_editor>();
    return parameters ? std::optional(parameters->x) : std::nullopt;
}
