/*
 * Finds the skins that an item can wear, opens the skin changer for it and records the outcome.
 * callChangeSkin stores the item before it opens the tool, so that the tool can find it from the
 * start. updateChangeSkinInfo is handed the item anew, together with the path it had before, and
 * reports, judges and saves the change.
 */
#include "items/decorating/skins.hpp"

#include <algorithm>

#include "engine/core/globals.hpp"
#include "framework/saves/file_names.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/records/list_records.hpp"
#include "items/upcalls.hpp"

namespace {

struct SkinChange {
    Ref<obj_item> item;
};

}  // namespace

AvailableSkins get_avaiable_skins(const obj_item& item) {
    const Value path = item.data.path();
    AvailableSkins skins;
    for (const Value& group : read_list_file(default_skins_file).list("data")) {
        const List entries = group.record().list("_data");
        const Value* own = std::ranges::find(entries, path, [](const Value& entry) { return entry.record()["_path"]; });
        // A group without the item's prefab adds nothing. A matching group is taken whole, the
        // item's own entry included, so the list is empty just when no group names the prefab; the
        // skin button is then not offered.
        if (own == entries.end()) continue;
        skins.my_ind = static_cast<int>(own - entries.begin());
        for (const Value& entry : entries) skins.entries.push_back(entry.record());
    }
    return skins;
}

Ref<obj_item>& selected_skin_change_instance() {
    return globals<SkinChange>().item;
}

void callChangeSkin(obj_item& item) {
    send_event("other", "furnitures_actions", "skin_change", "enter");
    selected_skin_change_instance() = item;
    open_decorating_tool_for(Tutorial::skin, Kind::named("obj_skin_changer_controller"));
    glide_camera_beside_tablet(item.x);
    if (item.parent_room) item.parent_room->deactivate_objects_in_room(&item);
}

void updateChangeSkinInfo(obj_item* item, std::string_view old_path) {
    if (!item) return;
    send_event("other", "furnitures_actions", "skin_change", metrica_furniture_name(old_path),
               metrica_furniture_name(item->data.path()));
    judge_skin_wish(item->data.sprite());
    item->save_room();
}
