/*
 * Turns a prefab path into a live item. Every route ends in spawn_item, which reads the prefab,
 * lays the overrides on top, checks the kind, creates the instance and calls init once its data is
 * set. The room variants only work out a position, while ItemSpawnItem also ties the new item to
 * its spawner's slot and room. Prefab records are cached globally while a PrefabsReadOnce lives.
 */
#include "items/spawning.hpp"

#include <unordered_map>

#include "engine/core/globals.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/text_files.hpp"

namespace {

constexpr double unplaced_depth = -9999995;
constexpr double hop_speed = 9;

obj_item* refuse(std::string_view reason, std::string_view detail) {
    sd(std::string(reason) + "\n " + std::string(detail));
    return nullptr;
}

/// The prefabs read while rooms are built, by path.
struct PrefabsRead {
    // How many PrefabsReadOnce objects live now. Nested ones share the cache, and the last to go
    // empties it.
    int builders = 0;
    std::unordered_map<std::string, Record> records;
};

/// None when there is no such file.
std::optional<Record> read_prefab(std::string_view path) {
    PrefabsRead& read = globals<PrefabsRead>();
    const auto known = read.records.find(std::string(path));
    // Copies of a record share its contents, so the cache hands out clones and stores one.
    // Otherwise the overrides merged into one item would show up in the next item from the same
    // prefab.
    if (known != read.records.end()) return known->second.clone();
    if (!storage().exists(path)) return std::nullopt;
    Record prefab = get_prefab_data(path);
    if (read.builders > 0) read.records.emplace(path, prefab.clone());
    return prefab;
}

void hop_to_start(obj_item& item) {
    item.chanel_x = move_channel::hop_x;
    item.chanel_y = move_channel::hop_y;
    item.is_need_reset_chanels = true;
    item.start_move_by_curve(hop_speed, item.start_position);
}

}  // namespace

obj_item* spawn_item(std::string_view path, Vec2 at, Record overrides, Kind kind) {
    if (path.empty()) return nullptr;
    std::optional<Record> prefab = read_prefab(path);
    if (!prefab) return refuse("Error: No file : ", path);
    ItemData data(std::move(*prefab));
    if (data.record.empty()) return refuse("Error: empty data : ", to_json(data.record));

    // This writes into the caller's own record and replaces a start position already there, so one
    // overrides record should not serve two items.
    overrides.set("sposx", at.x);
    overrides.set("sposy", at.y);
    data.record.merge(overrides);
    if (!kind) kind = Kind::named(data.object_name_to_spawn());
    // A kind passed in is tested as well, and before anything is created, so a refusal leaves no
    // instance behind.
    if (!kind.is_a(Kind::of<obj_item>())) return refuse("Error: Wrong obj_to_spawn : ", to_json(data.record));

    auto* item = cast<obj_item>(instance_create(kind, at));
    item->data = data;
    item->overrided_data = overrides;
    item->init();
    return item;
}

PrefabsReadOnce::PrefabsReadOnce() {
    ++globals<PrefabsRead>().builders;
}

PrefabsReadOnce::~PrefabsReadOnce() {
    PrefabsRead& read = globals<PrefabsRead>();
    if (--read.builders == 0) read.records.clear();
}

obj_item* World_SpawnItem(Vec2 origin, const Record& entry, Kind kind) {
    const Vec2 at = origin + read_point(entry, "x", "y");
    return spawn_item(entry.text("item_path"), at, entry.record("_overrided_data"), kind);
}

obj_item* EditorRoom_SpawnItem(Vec2 origin, const Record& entry, Kind kind) {
    return World_SpawnItem(origin, entry, kind);
}

obj_item* ItemSpawnItem(obj_item& spawner, std::string_view path, const SpawnOptions& options) {
    obj_item* item = spawn_item(path, spawner.position() + options.offset, options.overrides);
    if (!item) return nullptr;

    item->depth = unplaced_depth;
    item->move_to_new_place = true;
    // Solved so that the contact points meet. With the spawner's at (100, 50), the offset (0, 5)
    // and the item's own at (3, -2), the start is (97, 57), which puts the item's contact point at
    // (100, 55).
    item->start_position = spawner.contact_point() + options.target_offset - item->furniture_collision_point();
    if (!options.detached) {
        item->parent = spawner.parent;
        item->parent_slot = spawner.parent_slot;
        if (item->parent) item->parent->item_add(*item);
        hop_to_start(*item);
    }
    // Its holder may have taken it into a room already, and no item may be stored in two.
    if (!item->parent_room && spawner.parent_room) {
        item->parent_room = spawner.parent_room;
        item->parent_room->_add_instance_to_objs(*item);
    }
    return item;
}
