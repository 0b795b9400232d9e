/*
 * Decides how each key of a prefab's record is edited: by a file dialog, a flipped value, a pop-up
 * list or a handle. `open_key_editor` tries the two skeleton keys first and then looks through the
 * table for a match. Functions that set a value refresh the prefab themselves, while those that
 * open a list or handle pass the record on and leave the change to it. Records are passed by
 * value, yet a change made here has to reach the caller's prefab, so copies must share their data.
 */
#include "editor/prefab/key_editors.hpp"

#include "editor/kit/content_files.hpp"
#include "editor/prefab/handles.hpp"
#include "editor/prefab/key_lists.hpp"
#include "editor/prefab/rule_lists.hpp"
#include "engine/core/text.hpp"
#include "engine/input/desktop.hpp"
#include "engine/storage/storage.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/text_files.hpp"
#include "items/depth_layers.hpp"
#include "items/records/item_data.hpp"

namespace {

using Rows = std::vector<std::string>;

void set_and_refresh(Record prefab, std::string_view key, Value value) {
    prefab.set(key, std::move(value));
    refresh_selected_prefab();
}

void choose_picture(Record prefab, std::string_view key) {
    const std::string path = choose_sprite_file();
    if (path.empty()) return;
    // A prefab whose icon is still the gear takes the new picture as its icon too. One with an
    // icon of its own keeps it, unless Alt is held or the icon is the key being edited.
    if (alt_held() || ItemData(prefab).planshet_icon() == "spr_gear") prefab.set("planshet_icon", path);
    set_and_refresh(prefab, key, path);
}

/// A spawner looks like what it spawns, unless Alt is held.
void choose_prefab_to_spawn(Record prefab, std::string_view key) {
    const std::string path = choose_prefab_file();
    if (path.empty()) return;
    // There must be a record to put the path into. An existing one is kept, so its other settings
    // survive a change of prefab.
    if (!prefab[key].is_record()) prefab.set(key, ItemData().record[key]);
    prefab.record(key).set("prefab_to_spawn", path);
    const Record spawned = get_prefab_data(path);
    for (const std::string_view look : {"sprite", "furniture_collision_point"}) {
        // A look that the spawned prefab lacks is left as it was, not cleared.
        if (!alt_held() && spawned.has(look)) prefab.set(look, spawned[look]);
    }
    refresh_selected_prefab();
}

void toggle(Record prefab, std::string_view key) {
    set_and_refresh(prefab, key, !prefab.flag(key));
}

void mirror(Record prefab, std::string_view key) {
    // The direction is negated, so a second tap restores it.
    set_and_refresh(prefab, key, -ItemData(prefab).obj_direction());
}

template <class PartList>
void list_parts(Record prefab, std::string_view key, const std::string& add_row, const std::string& edit_label) {
    // The add row comes first and pushes the others down by one: "Edit zone 0" is row 1. The lists
    // count on this when they turn a row into an index.
    spawn_pop_up_list<PartList>(numbered_rows({add_row}, edit_label, prefab.list(key)), prefab, key);
}

void list_zone_rules(Record prefab, std::string_view key) {
    const std::string label = key == "items_tags" ? "Tags for zone " : "Names for zone ";
    // The rows come from the zones and not from the stored rules, so a zone without a rule can be
    // given one. There is no add row, as zones are added under "items_slots".
    spawn_pop_up_list<obj_list_item_slots>(numbered_rows({}, label, prefab.list("items_slots")), prefab, key);
}

Rows paint_sets() {
    Rows sets = storage().folders_in("painting");
    // Names with a dot are left out, so a paint set's folder must not have one in its name.
    std::erase_if(sets, [](const std::string& name) { return contains(name, "."); });
    return sets;
}

bool list_skeleton_names(Record prefab, std::string_view key) {
    const Skeleton skeleton(loadSprite(ItemData(prefab).sprite()));
    // A sprite without a skeleton has no names to offer. False then tells the caller that nothing
    // was opened.
    if (!skeleton) return false;
    spawn_pop_up_list<obj_list_skins>(key == "default_anim" ? skeleton.animation_names() : skeleton.skin_names(),
                                      prefab, key);
    return true;
}

// Plain function pointers let the table be a compile-time constant, so the lambdas in it cannot
// capture anything.
struct KeyEditor {
    std::string_view key;
    void (*open)(Record prefab, std::string_view key);
};

// clang-format off
constexpr KeyEditor key_editors[] = {
    {"sprite", choose_picture},
    {"planshet_icon", choose_picture},
    {"spawn_data", choose_prefab_to_spawn},
    {"deep", toggle},
    {"hiden", toggle},
    {"can_be_added_to_planshet", toggle},
    {"obj_direction", mirror},
    {"items_tags", list_zone_rules},
    {"items_names", list_zone_rules},
    {"items_slots", [](auto prefab, auto key) {
        list_parts<obj_list_item_slots>(prefab, key, "Add new zone", "Edit zone "); }},
    {"doors", [](auto prefab, auto key) {
        list_parts<obj_list_item_doors>(prefab, key, "Add new door", "Edit door "); }},
    {"shadows", [](auto prefab, auto key) {
        list_parts<obj_list_item_shadows>(prefab, key, "Add new shadow", "Edit shadow "); }},
    {"tags", [](auto prefab, auto key) { spawn_pop_up_list<obj_list_tags>({}, prefab, key); }},
    {"depth", [](auto prefab, auto key) { spawn_pop_up_list<obj_list_depth>({}, prefab, key); }},
    {"paint_info", [](auto prefab, auto key) { spawn_pop_up_list<obj_list_paint_info>(paint_sets(), prefab, key); }},
    {"layer_name", [](auto prefab, auto key) {
        spawn_pop_up_list<obj_list_data>(get_default_layers_list(), prefab, key);
    }},
    {"object_name_to_spawn", [](auto prefab, auto key) {
        spawn_pop_up_list<obj_list_data>(get_default_objects_to_spawn(), prefab, key);
    }},
    {"furniture_collision_point", [](auto prefab, auto) { create_handle<obj_editor_origin>(prefab); }},
    {"sprites_data", [](auto, auto) {}},
};
// clang-format on

}  // namespace

bool open_key_editor(Record prefab, std::string_view key) {
    // These two stay out of the table because they can fail, and the table's functions return
    // nothing.
    if (key == "animation_skin" || key == "default_anim") return list_skeleton_names(prefab, key);
    for (const KeyEditor& editor : key_editors) {
        if (editor.key != key) continue;
        editor.open(prefab, key);
        // True means that the key has an entry, not that a value changed: a cancelled dialog and
        // the empty function of "sprites_data" both end here.
        return true;
    }
    return false;
}
