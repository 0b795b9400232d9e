/*
 * Holds the pop-up lists behind single keys of a prefab. Some list the elements of an array and
 * open a handle, a field list or a rule list for the chosen row; others change the value in place
 * and refresh the prefab. The order of rows carries meaning, since an element's index is found
 * from the selected row.
 */
#include "editor/prefab/key_lists.hpp"

#include "editor/lists/field_list.hpp"
#include "editor/prefab/door_handle.hpp"
#include "editor/prefab/handles.hpp"
#include "editor/prefab/rule_lists.hpp"
#include "editor/prefab/zone_handle.hpp"
#include "engine/core/text.hpp"

namespace {

constexpr std::string_view reset_row = "reset_info___";

// Built anew for each use, because the record it becomes part of is later changed in place.
Record no_paint_info() {
    return {{"item", ""}, {"is_painted", false}, {"item_painted", ""}};
}

/// The first row adds an element, and the others open theirs.
template <class Handle>
void open_part(const PopUpList& rows) {
    const Value parts = rows.prefab_data[rows.parameter_name];
    if (!parts.is_list()) return;
    // Row 0 gives the array's size, the place where a new element goes. Row 3 gives element 2.
    create_handle<Handle>(rows.prefab_data, rows.selected_ind == 0 ? parts.list().size() : rows.selected_ind - 1);
}

}  // namespace

void obj_list_item_slots::edit_parameter(const std::string& row) {
    if (parameter_name == "items_tags") {
        // The row's whole text becomes the parameter of the next list. "Tags for zone 2" is how it
        // learns the zone.
        spawn_pop_up_list<obj_list_item_tags>({}, prefab_data, row);
    } else if (parameter_name == "items_names") {
        spawn_pop_up_list<obj_list_item_names>({}, prefab_data, row);
    } else {
        open_part<obj_editor_item_slots>(*this);
    }
}

void obj_list_item_doors::edit_parameter(const std::string&) {
    open_part<obj_editor_door>(*this);
}

void obj_list_item_shadows::edit_parameter(const std::string&) {
    open_part<obj_editor_shadow>(*this);
}

void obj_list_item_sprites_data::init() {
    list = numbered_rows({"Add new skin"}, "Edit skin ", prefab_data.list(parameter_name));
}

void obj_list_item_sprites_data::edit_parameter(const std::string&) {
    auto& fields = open_pop_up_list<obj_list_item_sprites_data_>(
        {300, 0}, depth, {"_sprite", "_is_anim", "_anim", "_skin"}, prefab_data, parameter_name);
    // "Add new skin" gives -1, and "Edit skin 0" gives 0.
    fields.setup(selected_ind - 1);
    fields.obj_to_update = the<obj_selected_prefab>();
}

void obj_list_depth::init() {
    // The empty first row is a place for the heading, which `show_depth` writes over.
    list = {"", "-1", "-5", "-10", "-25", "+1", "+5", "+10", "+25"};
    prefab_data.set_if_absent(parameter_name, 0);
    show_depth();
}

void obj_list_depth::edit_parameter(const std::string& row) {
    // The plus sign is taken off before parsing. From a depth of -5, "+10" gives 5. The heading
    // "depth : 5" is no number, so a tap on it does nothing.
    const std::optional<double> step = parse_number(replace_all(row, "+", ""));
    if (!step) return;
    prefab_data.set(parameter_name, curr_depth() + *step);
    show_depth();
    refresh_selected_prefab();
}

void obj_list_depth::show_depth() {
    list[0] = "depth : " + number_text(curr_depth());
}

void obj_list_paint_info::init() {
    list.emplace(list.begin(), reset_row);
    // `edit_parameter` sets "item" inside this record, so there must be one. An existing record is
    // kept.
    if (!prefab_data[parameter_name].is_record()) prefab_data.set(parameter_name, no_paint_info());
}

void obj_list_paint_info::edit_parameter(const std::string& row) {
    if (row == reset_row) {
        prefab_data.set(parameter_name, no_paint_info());
    } else {
        // Changes the set alone; "is_painted" and "item_painted" keep their values, unlike after a
        // reset.
        prefab_data.record(parameter_name).set("item", row);
    }
    refresh_selected_prefab();
}

std::vector<std::string> numbered_rows(std::vector<std::string> rows, const std::string& label, const List& elements) {
    // Two elements with the label "Edit door " add "Edit door 0" and "Edit door 1" after the rows
    // passed in.
    for (int i = 0; i < elements.size(); ++i) rows.push_back(label + std::to_string(i));
    return rows;
}
