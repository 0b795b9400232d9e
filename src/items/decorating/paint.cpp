/*
 * Carries a paint job from the tapped item to its finished picture. callPaint gathers the item and
 * all that is painted with it into groups, keeps them in one shared job and opens the painting
 * game. updatePaintedInfo later finds a group by its index in that job, so the job must not be
 * gathered anew in between. resetPaintInfo gathers the same groups and gives their items the look
 * of their prefabs. Both change the item's data and its overrides before they save the rooms.
 */
#include "items/decorating/paint.hpp"

#include "engine/core/globals.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/text_files.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/upcalls.hpp"

namespace {

struct PaintJob {
    std::vector<PaintGroup> groups{{.item = "chair"}};
};

// The first living item speaks for the whole group: its paint set, mask and colour are taken. A
// group with no living items is left out, so the groups after it move up by one index.
void add_group(const std::vector<Ref<obj_item>>& instances) {
    const std::vector<obj_item*> items = still_alive(instances);
    if (items.empty()) return;
    const PaintInfo paint = items.front()->data.paint_info();
    selected_paint_info().push_back({paint.item(), paint.item_painted(), paint.color(), instances});
}

void gather_paint_job(obj_item& item) {
    selected_paint_info().clear();
    add_group({item});
    for (const auto& instances : item.etap_painting_instances()) add_group(instances);
}

/// A group may span rooms.
void save_rooms_of(const std::vector<obj_item*>& items) {
    std::vector<ItemRoom*> saved;
    for (const obj_item* item : items) {
        // Each room is saved once, so three items in two rooms make two saves.
        if (array_contains(saved, item->parent_room.get())) continue;
        saved.push_back(item->parent_room);
        item->save_room();
    }
}

/// The picture is read afresh: painting again writes to the same file.
void repaint(obj_item& item, std::string_view sprite, std::string_view mask, bool is_painted, int color) {
    Record paint = item.data.record.ensure_record("paint_info");
    paint.set("item_painted", mask);
    paint.set("is_painted", is_painted);
    paint.set("color", color);
    item.data.record.set("sprite", sprite);
    forget_sprite(sprite);
    item.set_image(loadSprite(sprite));
}

void wash(obj_item& item) {
    Record& overrides = item.overrided_data;
    // The paths of the files are read from the overrides, so this has to come before they are
    // erased.
    delete_painted_files(overrides);
    overrides.erase("sprite");
    overrides.erase("paint_info");
    // The sprite is taken from the prefab, because the item's own data still names the painted
    // picture.
    repaint(item, ItemData(get_prefab_data(item.data.path())).sprite(), "", false, PaintInfo::no_color);
}

void report_painted(const obj_item& item, int color) {
    send_event("other", "furnitures_actions", "painting", metrica_furniture_name(item.data.path()), "colored",
               metrica_color_name(color));
    judge_paint_wish(item.data.paint_info().item(), color);
}

}  // namespace

std::vector<PaintGroup>& selected_paint_info() {
    return globals<PaintJob>().groups;
}

void callPaint(obj_item& item) {
    send_event("other", "furnitures_actions", "painting", "enter");
    gather_paint_job(item);
    open_decorating_tool_for(Tutorial::paint, Kind::named("obj_paint_controller"));
}

void updatePaintedInfo(std::string_view image_path, std::string_view mask_path, int group, int color) {
    // An empty picture path or an index outside the job changes nothing and reports nothing.
    if (image_path.empty() || group < 0 || group >= std::ssize(selected_paint_info())) return;
    const std::vector<obj_item*> items = still_alive(selected_paint_info()[group]._inst);
    for (obj_item* item : items) {
        // This has to come first, as it fills in the paint_info that is copied to the overrides
        // below.
        repaint(*item, image_path, mask_path, true, color);
        item->set_override("sprite", image_path);
        item->set_override("paint_info", item->data.paint_info().record);
    }
    // One report stands for the group, however many items it has. If all of them have gone, there
    // is none.
    if (!items.empty()) report_painted(*items.front(), color);
    save_rooms_of(items);
}

void delete_painted_files(const Record& overrides) {
    const PaintInfo paint{overrides.record("paint_info")};
    for (const std::string& path : {overrides.text("sprite"), paint.item_painted()}) {
        const std::string relative = storage().relative(path);
        if (lies_inside(relative, "painting")) storage().remove_later(relative);
    }
}

void resetPaintInfo(obj_item& item) {
    send_event("other", "furnitures_actions", "tap_return_color");
    // This replaces the shared job, just as callPaint does.
    gather_paint_job(item);
    for (const PaintGroup& group : selected_paint_info()) {
        const std::vector<obj_item*> items = still_alive(group._inst);
        for (obj_item* painted : items) wash(*painted);
        save_rooms_of(items);
    }
}
