/*
 * Builds and opens entries of a flat list, filling in the keys that the particular list needs. New
 * entries and opened ones both pass through `with_own_defaults`. The key shortcut instead walks
 * all listed prefab files and adds the fitting ones to the player's items.
 */
#include "editor/lists/catalogue_editors.hpp"

#include <algorithm>

#include "editor/kit/content_files.hpp"
#include "engine/core/text.hpp"
#include "engine/input/desktop.hpp"
#include "framework/saves/text_files.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/records/list_records.hpp"

namespace {

// The slashes on both sides make a folder match by its full name: "/walls/" is not found in
// "/side_walls/", so both are listed.
bool is_part_of_the_building(std::string_view prefab_path) {
    constexpr std::string_view folders[] = {"/floors/", "/walls/", "/side_walls/", "/cabinet_furniture/"};
    return std::ranges::any_of(folders, [&](std::string_view folder) { return contains(prefab_path, folder); });
}

void debug_add_all() {
    for (const std::string& file : get_files_recursive_list()) {
        const std::string path = get_prefab_data(file).text("path");
        if (!path.empty() && !is_part_of_the_building(path)) addItemDataToPlanshet(Record{{"_path", path}});
    }
}

}  // namespace

FlatListEditor::FlatListEditor(std::string path, Record own_defaults)
    : obj_BASE_SKIN_DECOR_GIFT_EDITOR(std::move(path), {"_count", "_is_reward", "_reward_count_to_get", "_pack_name"}),
      own_defaults_(std::move(own_defaults)) {}

void FlatListEditor::on_key_pressed(Key key) {
    if (key == Key::o && alt_held()) confirm_and_time(debug_add_all);
}

void FlatListEditor::open_skins_for_ind(int index) {
    edit_entry(with_own_defaults(elements()[index].record()));
}

Record FlatListEditor::new_element(const Record& prefab) const {
    Record entry = SkinData().record("data");
    entry.set("_path", prefab["path"]);
    if (const auto icon = catalogue_icon(prefab)) entry.set("_sprite", *icon);
    return with_own_defaults(entry);
}

// Fills gaps only. With a default of `_gift_taked` = false, an entry that holds true keeps it, and
// one without the key gets false.
Record FlatListEditor::with_own_defaults(Record entry) const {
    for (const auto& [key, value] : own_defaults_) entry.set_if_absent(key, value);
    return entry;
}
