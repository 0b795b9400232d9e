/*
 * Adds a second level to the list editor: the tablet shows either one tile for each group or the
 * skins of the group at `my_ind`. That index is -1 in the item view and is set before `open_group`
 * is used. Changes to skins end in `update_me`, which saves and then shows the open group again.
 */
#include "editor/lists/skin_editors.hpp"

#include "framework/helpers/log.hpp"
#include "framework/persistent/debug_data.hpp"
#include "framework/saves/text_files.hpp"
#include "items/records/list_records.hpp"

namespace {

bool edits_android_list() {
    return debug_data().editor_jsons_type == DebugData::android_jsons;
}

}  // namespace

void GroupedListEditor::init_all_items_witn_skins() {
    // With -1, a later `update_me` saves without opening a group.
    my_ind = -1;
    // The base method reuses a tablet that exists, so the old one has to go first for a new one to
    // be made.
    instance_destroy(tablet);
    obj_BASE_SKIN_DECOR_GIFT_EDITOR::init_all_items_witn_skins();
}

List GroupedListEditor::get_list_all_items() {
    List firsts;
    // A group is represented by its first skin, and tile n stands for group n.
    for (const Value& group : elements()) firsts.push_back(group.record().list("_data")[0]);
    return get_list_all_skins(firsts);
}

void GroupedListEditor::open_skins_for_ind(int index) {
    // This comes first because `open_group` reads it, both here and in the tablet's callbacks.
    my_ind = index;
    tablet->show({
        .commands = {{"spr_debug_back", [this] { init_all_items_witn_skins(); }},
                     {"spr_debug_plus_sprite", [this] { add_skin(); }}},
        .entries = get_list_all_skins(open_group()),
        .open = [this](int skin) { edit_skin_ind(skin); },
        .remove = [this](int skin) { delete_skin_ind(skin); },
    });
}

Record GroupedListEditor::new_element(const Record& prefab) const {
    Record group = SkinItemData().record("data");
    // The default group already has an entry in "_data", and just its path is replaced.
    group.list("_data")[0].record().set("_path", prefab["path"]);
    return group;
}

void GroupedListEditor::update_me() {
    save_data();
    if (my_ind >= 0) open_skins_for_ind(my_ind);
}

void GroupedListEditor::add_skin() {
    open_group().push_back(SkinData()["data"]);
    update_me();
}

void GroupedListEditor::delete_skin_ind(int skin) {
    // The last skin stays, because the item view takes element 0 of each group. Of two skins one
    // can go; of one, none.
    if (open_group().size() <= 1) return;
    open_group().erase(skin);
    update_me();
}

obj_skin_object_EDITOR::obj_skin_object_EDITOR()
    : GroupedListEditor(edits_android_list() ? "skins/all_skins_android.json" : "skins/all_skins_ios.json",
                        {"_path", "_count", "_is_reward", "_reward_count_to_get", "_pack_name"}) {}

void obj_skin_object_EDITOR::on_create() {
    sd("editor_json_type", debug_data().editor_jsons_type);
    sd("andr = ", edits_android_list());
    GroupedListEditor::on_create();
}

List obj_skin_object_EDITOR::get_list_all_skins(List entries) {
    for (const Value& entry : entries) {
        const std::string path = entry.record().text("_path");
        if (path.empty()) continue;
        // An entry whose prefab has no icon keeps the picture that it had.
        if (const auto icon = catalogue_icon(get_prefab_data(path))) entry.record().set("_sprite", *icon);
    }
    // The pictures were changed in the list's own records, so merely showing a view writes the
    // file. The item view refreshes the first skin of each group, and the skin view those of the
    // open group.
    save_data();
    return entries;
}

obj_skin_EDITOR::obj_skin_EDITOR()
    : GroupedListEditor("skins/all_skins.json", {"_sprite", "_is_anim", "_anim", "_skin", "_count"}) {}
