/*
 * Keeps one record of door flags per piece of furniture, 0 for never opened and 1 for opened, and
 * pays a heart for a first opening. Registration enters the zeros when a room spawns its items;
 * the later check turns them to 1. Both build the same key from room path, item path and x, and
 * write the map to storage after a change.
 */
#include "hotel/rooms/door_map.hpp"

#include "engine/core/text.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "framework/saves/hotel_state.hpp"
#include "items/item/item.hpp"
#include "items/kinds/door.hpp"
#include "items/upcalls.hpp"

namespace {

/// Stored maps have the x twice, and no y.
std::string door_key(std::string_view room_path, const obj_item& furniture) {
    const std::string x = number_text(furniture.overrided_data.number("sposx"));
    return std::string(room_path) + "_" + furniture.data.path() + "_" + x + "_" + x;
}

void save_door_map() {
    storage().write_map("misc/door_open_map.json", global().door_open_map);
}

/// True when the door is known and had never been opened.
bool mark_opened(Record& flags, int index) {
    // A missing flag reads as opened, so a door that was never registered earns nothing.
    const std::string key = number_text(index);
    if (flags.flag(key, true)) return false;
    flags.set(key, 1);
    return true;
}

}  // namespace

void register_doors(std::string_view room_path, const obj_item& furniture) {
    const std::string key = door_key(room_path, furniture);
    // Known furniture keeps its flags; entering it again on each room load would reset them to 0
    // and pay the hearts anew.
    if (global().door_open_map.has(key)) return;
    Record flags = global().door_open_map.ensure_record(key);
    for (const obj_item_door* door : furniture.list_doors) {
        if (door) flags.set(number_text(door->index), 0);
    }
    save_door_map();
}

void check_doors_heart(std::string_view room_path, const obj_item& owner, int index, int paired_index) {
    if (!tutorial_over() || is_room_settling()) return;
    Record flags = global().door_open_map.record(door_key(room_path, owner));
    for (const obj_item_door* door : owner.list_doors) {
        // mark_opened changes the flag, so it must be tested last, after the index has matched.
        if (!door || door->index != index || !mark_opened(flags, index)) continue;
        spawn_hearts_at(1, door->box().centre() + Vec2{0, 30});
        // The result is ignored: the paired door counts as opened too, so the two together earn
        // one heart.
        mark_opened(flags, paired_index);
        save_door_map();
    }
}
