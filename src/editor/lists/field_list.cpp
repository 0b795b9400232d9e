/*
 * Edits one catalogue entry field by field, writing straight into the record that `setup` places
 * in the list. Either mouse button enters `take_press`, which notes the direction and lets the
 * base class find the row; a press on the selected row reaches `edit_parameter`, which picks the
 * edit by key. Edits that report a change are passed on to `obj_to_update`. Skins and animations
 * are chosen in a second list that shares the record.
 */
#include "editor/lists/field_list.hpp"

#include <algorithm>

#include "editor/kit/content_files.hpp"
#include "engine/input/desktop.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/hotel_state.hpp"
#include "items/records/catalogue_counts.hpp"

obj_list_item_sprites_data_::obj_list_item_sprites_data_()
    : sprite_data{{"_sprite", saved_none}, {"_is_anim", false}, {"_skin", "default"},
                  {"_anim", "idle"},       {"_scale", 1},       {"_count", unlimited_stock},
                  {"_path", ""},           {"_is_reward", ""},  {"_reward_count_to_get", ""}} {
    mt_right = true;
}

// Needs `prefab_data` and `parameter_name` to be set first. The element's values go over the
// defaults, so keys it lacks are filled in, and the merged record then takes its place in the
// list. An index past the end appends, as -1 does.
void obj_list_item_sprites_data_::setup(int index) {
    List elements = prefab_data.list(parameter_name);
    if (index < 0 || index >= elements.size()) return elements.push_back(sprite_data);
    sprite_data.merge(elements[index].record());
    elements.set(index, sprite_data);
}

void obj_list_item_sprites_data_::on_step() {
    // Runs first because it may move the list left, and the box below is relative to the position.
    PopUpList::on_step();
    // A right press that hits nothing would have the developer's tools name what lies under it.
    hand_set_box = window().moved(-position());
}

void obj_list_item_sprites_data_::take_press(int step) {
    // The second list may reach beyond these rows, and a press on it would otherwise count as a
    // stray one and close this list.
    if (pop_up_ && pop_up_->is_on_rows(mt_mouse())) return;
    // Set before the press is handled, since that may already run an edit that reads it.
    step_ = step;
    obj_gui_clickable_list::on_global_press();
    close_on_stray_press();
}

void obj_list_item_sprites_data_::draw_row(int row) {
    const std::string label = list[row] + "   :  ";
    const std::string value = to_text(sprite_data[list[row]]);
    // Widens before anything is drawn, so the band and the value use the new width at once.
    widen_for(label + value);
    darken_if_lit(row);
    draw_row_text(row, label, 5);
    // The value starts where the label ends: a label 100 wide at a scale of 0.7 puts it at 75.
    draw_row_text(row, value, 5 + text_width(font0, label) * text_scale, Keep::end);
}

void obj_list_item_sprites_data_::edit_parameter(const std::string& key) {
    using Self = obj_list_item_sprites_data_;
    constexpr std::pair<std::string_view, bool (Self::*)()> edits[] = {
        {"_sprite", &Self::choose_sprite},    {"_path", &Self::choose_path},
        {"_is_reward", &Self::toggle_reward}, {"_reward_count_to_get", &Self::step_reward_count},
        {"_count", &Self::step_count},        {"_anim", &Self::choose_animation},
        {"_skin", &Self::choose_skin},        {"_pack_name", &Self::add_pack_name},
    };
    for (const auto& [name, edit] : edits) {
        // The edit runs even when there is nobody to tell. A key that is not in the table does
        // nothing.
        if (name == key && (this->*edit)() && obj_to_update) obj_to_update->data_updated();
    }
}

bool obj_list_item_sprites_data_::choose_sprite() {
    const std::string path = choose_sprite_file();
    if (path.empty()) return false;
    sprite_data.set("_sprite", path);
    if (sprite_data.has("_is_anim")) sprite_data.set("_is_anim", loadSprite(path).is_skeleton());
    return true;
}

bool obj_list_item_sprites_data_::choose_path() {
    const std::string path = choose_prefab_file();
    if (path.empty()) return false;
    sprite_data.set("_path", path);
    return true;
}

bool obj_list_item_sprites_data_::toggle_reward() {
    const bool is_reward = !sprite_data.flag("_is_reward");
    sprite_data.set("_is_reward", is_reward);
    sprite_data.set("_reward_count_to_get", is_reward ? 1 : 0);
    return true;
}

bool obj_list_item_sprites_data_::step_reward_count() {
    sprite_data.set_if_absent("_reward_count_to_get", 0);
    sprite_data.set_if_absent("_hiden_reward_count_to_get", 0);
    if (!sprite_data.flag("_is_reward")) return false;

    // Ctrl sets the count to 1 and leaves the other key alone: a right press takes 3 to 2 in both,
    // and a Ctrl press then gives 1 and 2.
    const double videos = ctrl_held() ? 1 : std::max(sprite_data.number("_reward_count_to_get") + step_, 0.0);
    sprite_data.set("_reward_count_to_get", videos);
    if (!ctrl_held()) sprite_data.set("_hiden_reward_count_to_get", videos);
    return true;
}

bool obj_list_item_sprites_data_::step_count() {
    const double count = sprite_data.number("_count", unlimited_stock);
    // From unlimited, either button goes to 0 first; then the left one gives 1, and the right one
    // stays at 0. Ctrl returns to unlimited.
    const double stepped = count == unlimited_stock ? 0 : std::max(count + step_, 0.0);
    sprite_data.set("_count", ctrl_held() ? unlimited_stock : stepped);
    return true;
}

// Without names to offer, the fallback is written at once. Otherwise the pop-up writes the choice
// later and refreshes the selected prefab itself, so the true returned here comes before that
// change.
bool obj_list_item_sprites_data_::choose_name(std::string_view key, const std::vector<std::string>& names,
                                              std::string_view fallback) {
    if (names.empty()) {
        sprite_data.set(key, fallback);
    } else {
        pop_up_ = spawn_pop_up_list<obj_list_skins>(names, sprite_data, key);
    }
    return true;
}

bool obj_list_item_sprites_data_::add_pack_name() {
    sprite_data.set_if_absent("_pack_name", "");
    return true;
}

Skeleton obj_list_item_sprites_data_::entry_skeleton() const {
    const std::string path = sprite_data.text("_sprite");
    return !path.empty() && sprite_data.flag("_is_anim") ? Skeleton(loadSprite(path)) : Skeleton();
}
