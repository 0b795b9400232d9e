/*
 * Shows the keys of a prefab's record with their values and opens the editor of a tapped one. Keys
 * that were edited are noted in `names_to_reset_1`, and rows named there or in `names_to_reset_2`
 * get a button that brings the stored value back. The toolbar buttons add missing default keys to
 * this prefab, or to the prefab files as well. Space applies the usual tag rules to a wall or a
 * floor.
 */
#include "editor/prefab/parameters_editor.hpp"

#include "editor/kit/buttons.hpp"
#include "editor/kit/content_files.hpp"
#include "editor/kit/selected_prefab.hpp"
#include "editor/prefab/key_editors.hpp"
#include "engine/core/text.hpp"
#include "engine/core/utf8.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/text_files.hpp"
#include "items/records/item_data.hpp"

namespace {

// Counts letters and not bytes, so no letter is split. After the loop `cut` stands behind letter
// 99, and the last line looks one further: a text of 100 letters stays whole, and one of 101
// becomes its first 99 and " ... ".
std::string shortened(const std::string& text) {
    constexpr int most_letters = 100;
    size_t cut = 0;
    for (int letter = 1; letter < most_letters; ++letter) cut = next_letter(text, cut);
    return next_letter(text, cut) < text.size() ? text.substr(0, cut) + " ... " : text;
}

void fill_in_file(const std::string& path) {
    const std::optional<Record> stored = read_for_editing(path);
    if (!stored) return;
    const int keys_before = stored->size();
    ItemData(*stored).fill_in_defaults();
    // The defaults go into the record that was read, so a higher count means that keys were added.
    // A file that had them all is not rewritten, and one that could not be read is skipped above.
    if (stored->size() > keys_before) write_edited(*stored, path);
}

Record whitelist(int slot, List tags) {
    return {{"slot", number_text(slot)}, {"type", "whitelist"}, {"tags", std::move(tags)}};
}

/// The usual tag rules of a wall or a floor; none for anything else.
std::optional<List> preset_rules(const ItemData& item) {
    if (item.object_name_to_spawn() == "obj_item_wall") {
        return List{whitelist(0, {"wall_furniture"}), whitelist(1, {"wall_item", "painting"})};
    }
    if (item.object_name_to_spawn() != "obj_item_floor") return std::nullopt;
    List rules{whitelist(0, {"furniture"})};
    // Slot 0 has its furniture rule already. A floor with four zones gets "floor_item" for 1, 2
    // and 3; one without zones still gets the rule for slot 0.
    for (int slot = 1; slot < item.record.list("items_slots").size(); ++slot) {
        rules.push_back(whitelist(slot, {"floor_item"}));
    }
    return rules;
}

}  // namespace

obj_selected_prefab_parameters_editor::obj_selected_prefab_parameters_editor() {
    text_scale = 0.5;
}

void obj_selected_prefab_parameters_editor::init() {
    if (buttons) {
        // The buttons are instances of their own, so their callbacks hold a reference to the
        // editor.
        const Ref<obj_selected_prefab_parameters_editor> self = this;
        create_toolbar_button(x + 32, depth - 1, "spr_debug_update", [self] { self->actualize_data_variables(); });
        create_toolbar_button(x + 96, depth - 1, "spr_debug_update_all",
                              [self] { self->actualize_data_variables_all(); });
    }
    if (need_reset_buttons) create_reset_buttons();
}

std::string obj_selected_prefab_parameters_editor::row_text(int row) const {
    return shortened(key_of(row) + " : " + to_text(prefab_data[key_of(row)]));
}

void obj_selected_prefab_parameters_editor::onClick() {
    edit_parameter(key_of(selected_ind));
    selected_ind = no_row;
}

void obj_selected_prefab_parameters_editor::edit_parameter(const std::string& key) {
    // The editor opens in either case; the order of the tests matters, because the second just
    // decides about the reset button. A key without an editor gets none.
    if (!open_key_editor(prefab_data, key) || !need_reset_buttons) return;
    // The value is a filler, as just the key's presence is tested.
    names_to_reset_1.set(key, 0);
    create_reset_buttons();
}

void obj_selected_prefab_parameters_editor::on_key_pressed(Key key) {
    if (key != Key::space || !in_room(rm_editor_object_in_room)) return;
    if (const std::optional<List> rules = preset_rules(ItemData(prefab_data))) {
        prefab_data.set("items_tags", *rules);
        names_to_reset_1.set("items_tags", 0);
    }
}

void obj_selected_prefab_parameters_editor::actualize_data_variables() {
    ItemData(prefab_data).fill_in_defaults();
    refresh_selected_prefab();
}

void obj_selected_prefab_parameters_editor::actualize_data_variables_all() {
    const auto fill_in_files = [] {
        // Comes before the files are read, so that edits still waiting in the selected prefab's
        // record are passed on first.
        refresh_selected_prefab();
        for (const std::string& path : get_files_recursive_list()) fill_in_file(path);
    };
    // The files are filled in through records read from disk, so the prefab on screen needs the
    // same done to its own record.
    if (confirm_and_time(fill_in_files)) actualize_data_variables();
}

void obj_selected_prefab_parameters_editor::create_reset_buttons() {
    // A button carries its row's number, so the old ones go and the set is built again from the
    // present rows.
    each<obj_btn_editor_btn_ind>().destroy_all();
    const Ref<obj_selected_prefab_parameters_editor> self = this;
    for (int row = 0; row < row_count(); ++row) {
        if (!names_to_reset_1.has(key_of(row)) && !names_to_reset_2.has(key_of(row))) continue;
        auto& button = instance_create<obj_btn_editor_btn_ind>({x - 10, row_band(row).centre().y}, depth - 1);
        button.set_image(Image::builtin("spr_debug_update"));
        button.scale = both(0.25);
        button.ind = row;
        button.callback = [self](int ind) { self->reset_data(ind); };
    }
}

void obj_selected_prefab_parameters_editor::reset_data(int row) {
    const std::string key = key_of(row);
    names_to_reset_1.erase(key);
    names_to_reset_2.erase(key);
    const Record stored = get_prefab_data(prefab_data.text("path"));
    // The value comes from the record stored under the prefab's path, or from the item defaults
    // when that record is empty.
    prefab_data.set(key, (stored.empty() ? ItemData().record : stored)[key]);
    refresh_selected_prefab();
    // Both name lists have lost the key by now, so this removes the row's button.
    create_reset_buttons();
}
