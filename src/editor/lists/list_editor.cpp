/*
 * Keeps one JSON list in memory, shows its elements as tiles on a tablet and writes the whole
 * record back after a change. Creation reads the list, makes the holder that relays field edits,
 * and then shows the tiles. Adding and deleting follow one path: alter the list, save, show the
 * tablet again. A change to one entry comes back from the field list by way of the holder, which
 * calls `update_me`.
 */
#include "editor/lists/list_editor.hpp"

#include "editor/kit/content_files.hpp"
#include "editor/lists/field_list.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/text_files.hpp"
#include "hotel/floor/camera.hpp"
#include "items/records/item_data.hpp"
#include "items/records/list_records.hpp"

namespace {

// The second dialog appears only when the first gives an empty path, so cancelling the first leads
// on to the local prefabs. An empty result means that both gave nothing.
std::string choose_shipped_or_local_prefab() {
    if (std::string path = choose_prefab_file(); !path.empty()) return path;
    return prompts().choose_file("Choose local prefab", "file|*.json", join_path(storage().save_folder(), "prefabs"));
}

}  // namespace

obj_BASE_SKIN_DECOR_GIFT_EDITOR::obj_BASE_SKIN_DECOR_GIFT_EDITOR(std::string path, std::vector<std::string> fields)
    : my_path(std::move(path)), fields_(std::move(fields)) {}

void obj_BASE_SKIN_DECOR_GIFT_EDITOR::on_create() {
    instance_create<camera>({}, 0);
    read_list();
    holder_ = instance_create<obj_selected_prefab_skin>(room_centre, -1);
    holder_->papa = this;
    init_all_items_witn_skins();
}

void obj_BASE_SKIN_DECOR_GIFT_EDITOR::read_list() {
    const std::optional<Record> file = read_for_editing(my_path);
    // A record without "data" stays writable and starts as an empty list. One whose "data" is
    // anything but a list is shown as empty and not saved. The test has to see the record as it
    // was read, so it comes before `ensure_list`.
    is_read_only_ = !file || (file->has("data") && !(*file)["data"].is_list());
    skins_data = file.value_or(SkinsData());
    skins_data.ensure_list("data");
}

void obj_BASE_SKIN_DECOR_GIFT_EDITOR::save_data() const {
    if (is_read_only_) return sd("Not saved over a file that is no list:", my_path);
    write_edited(skins_data, my_path);
}

void obj_BASE_SKIN_DECOR_GIFT_EDITOR::init_all_items_witn_skins() {
    if (!tablet) tablet = instance_create<obj_planshet_EDITOR>({}, 0);
    tablet->show({
        .commands = {{"spr_debug_plus_sprite", [this] { add_item_witn_skin(); }}},
        .entries = get_list_all_items(),
        .open = [this](int index) { open_skins_for_ind(index); },
        .remove = [this](int index) { delete_data_ind(index); },
    });
}

void obj_BASE_SKIN_DECOR_GIFT_EDITOR::add_item_witn_skin() {
    const std::string path = choose_shipped_or_local_prefab();
    if (path.empty()) return;
    const Record prefab = get_prefab_data(path);
    // The path is what ties a list entry to its prefab, so a prefab without one adds nothing.
    if (!prefab["path"].is_text()) return;

    elements().push_back(new_element(prefab));
    save_data();
    init_all_items_witn_skins();
}

void obj_BASE_SKIN_DECOR_GIFT_EDITOR::delete_data_ind(int index) {
    // The tile's index serves as the element's index, so `get_list_all_items` must keep the order
    // of `elements()` and skip none.
    elements().erase(index);
    save_data();
    init_all_items_witn_skins();
}

void obj_BASE_SKIN_DECOR_GIFT_EDITOR::edit_entry(Record entry) {
    // The holder and the field list get the same entry, which belongs to `skins_data`. A field
    // change therefore has to be in place by the time the holder's news makes the editor save.
    holder_->data = entry;
    auto& fields = open_pop_up_list<obj_list_item_sprites_data_>({700, 0}, holder_->depth - 1, fields_, entry, "");
    fields.sprite_data = entry;
    fields.obj_to_update = holder_;
}

void obj_selected_prefab_skin::data_updated() {
    if (papa) papa->update_me();
}

std::optional<std::string> catalogue_icon(const Record& prefab) {
    if (!prefab["planshet_icon"].is_text()) return std::nullopt;
    const ItemData item(prefab);
    // "spr_gear" counts as having no picture of its own: an icon "spr_gear" with the sprite
    // "a.png" gives "a.png", while an icon "b.png" gives "b.png".
    return item.planshet_icon() == "spr_gear" ? item.sprite() : item.planshet_icon();
}
