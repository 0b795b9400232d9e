#pragma once

#include <string_view>

#include "items/item/item.hpp"

// Each of these logs and gives null when the prefab is missing or broken, or names no kind of item.

/// A free item that belongs to no room yet. It keeps the very record `overrides`, not a copy.
/// `kind` replaces the one that the prefab names.
obj_item* spawn_item(std::string_view path, Vec2 at, Record overrides = {}, Kind kind = {});

/// While one lives, each prefab file is read once, and every item made from it gets a copy of the record: for building
/// a room of many things alike. The prefab files must not change meanwhile.
class PrefabsReadOnce {
public:
    PrefabsReadOnce();
    ~PrefabsReadOnce();
    PrefabsReadOnce(const PrefabsReadOnce&) = delete;
    PrefabsReadOnce& operator=(const PrefabsReadOnce&) = delete;
};

/// The same from an entry of a room file: {"item_path", "x", "y", "_overrided_data"}, measured from `origin`.
obj_item* World_SpawnItem(Vec2 origin, const Record& entry, Kind kind = {});
obj_item* EditorRoom_SpawnItem(Vec2 origin, const Record& entry, Kind kind = Kind::named("obj_item_editor"));

struct SpawnOptions {
    /// Where the new item appears, from the spawner's position.
    Vec2 offset;
    /// Where its contact point lands, from the spawner's.
    Vec2 target_offset{0, 5};
    /// It stays where it appears, in front of everything and in no slot, for the caller to deal with.
    bool detached = false;
    Record overrides;
};

/// An item makes another, which joins its room and hops into its slot.
obj_item* ItemSpawnItem(obj_item& spawner, std::string_view path, const SpawnOptions& options = {});
