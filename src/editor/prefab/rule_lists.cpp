/*
 * Edits arrays of tags and prefab names in a prefab's record by ticking rows of a list. Opening a
 * list points `ticked` at an array inside the record, a press on a row adds or removes its text
 * there, and a refresh of the selected prefab follows. This relies on lists and records being
 * shared handles, so that a change to `ticked` or `current_struct` is a change to the prefab's
 * record. In the zone lists row 0 holds the rule's type, and the rows that can be ticked start at
 * 1.
 */
#include "editor/prefab/rule_lists.hpp"

#include <algorithm>

#include "editor/kit/selected_prefab.hpp"
#include "engine/core/text.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "items/records/item_data.hpp"

void TickList::edit_parameter(const std::string& row) {
    if (const int at = array_find(ticked, Value(row)); at >= 0) {
        ticked.erase(at);
    } else {
        ticked.push_back(row);
    }
    refresh_selected_prefab();
}

void TickList::draw_row(int row) {
    InstantList::draw_row(row);
    frame_if_ticked(row);
}

void TickList::frame_if_ticked(int row) const {
    if (array_contains(ticked, Value(list[row]))) draw_row_frame(row);
}

void obj_list_tags::init() {
    ticked = prefab_data.ensure_list(parameter_name);
    add_tags(list);
}

void ZoneRuleList::open_rule(std::string_view param, std::string_view ticked_key) {
    // The last word of the title names the zone: "zone 2" looks for slot 2. Where several rules
    // have that slot, the first is used.
    const std::string numb = split(parameter_name, ' ').back();
    List rules = prefab_data.ensure_list(param);
    const Value* found = std::ranges::find_if(
        rules, [&](const Value& rule) { return read_slot(rule.record()["slot"]) == read_slot(numb); });
    if (found != rules.end()) {
        current_struct = found->record();
    } else {
        current_struct = {{"slot", numb}, {"type", "whitelist"}};
        rules.push_back(current_struct);
    }
    ticked = current_struct.ensure_list(ticked_key);
    // Makes sure that row 0 exists for `show_type` and drops the rest, so other rows have to be
    // added after this call.
    list.resize(1);
    show_type();
}

void ZoneRuleList::edit_parameter(const std::string& row) {
    if (selected_ind != 0) return TickList::edit_parameter(row);
    // Any type but whitelist turns into whitelist. The ticks stay as they are.
    current_struct.set("type", current_struct.text("type") == "whitelist" ? "blacklist" : "whitelist");
    show_type();
    refresh_selected_prefab();
}

void ZoneRuleList::show_type() {
    list[0] = current_struct.text("type") == "whitelist" ? "TYPE: whitelist" : "TYPE: blacklist";
}

void ZoneRuleList::on_draw_gui() {
    TickList::on_draw_gui();
    draw_text(font0, parameter_name, {.at = position() + both(5), .scale = both(text_scale)});
    widen_for(parameter_name);
}

void obj_list_item_tags::init() {
    open_rule("items_tags", "tags");
    add_tags(list);
}

void obj_list_item_names::init() {
    open_rule("items_names", "names");
    list_folder("");
}

void obj_list_item_names::list_folder(std::string sub_folder) {
    add_path = std::move(sub_folder);
    files_ = read_file_rows(get_exists_prefabs_list(add_path), "spr_gear", {"prefabs/floors/", "prefabs/walls/"});
    // Keeps the type's row, so that row n shows `files_[n - 1]`: row 3 is `files_[2]`.
    list.resize(1);
    for (const FileRow& file : files_) list.push_back(file.path());
    shift_y = 0;
}

void obj_list_item_names::edit_parameter(const std::string& row) {
    // Row 0 has to be ruled out first, as it has no entry in `files_`.
    if (selected_ind == 0 || !files_[selected_ind - 1].is_folder) return ZoneRuleList::edit_parameter(row);
    list_folder(folder_behind(files_[selected_ind - 1], prefabs_folder, add_path));
}

void obj_list_item_names::draw_row(int row) {
    darken_if_lit(row);
    if (row > 0) draw_row_picture(row, loadSprite(files_[row - 1].sprite()), column_height / 2, files_[row - 1].skin());
    draw_row_text(row, list[row], column_height + 5, Keep::end);
    frame_if_ticked(row);
    widen_for(list[row], column_height);
}
