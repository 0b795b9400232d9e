/*
 * Puts chosen items of the saved rooms back to the way the default rooms have them. The patches
 * that have not been applied are first merged into one list per room file, so that a room named by
 * several patches is loaded and written once. Each listed item is then swapped for its default,
 * and at the end the patches are marked as applied.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/text.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/startup/room_copies.hpp"
#include "framework/upcalls.hpp"

namespace {

/// The items to restore, by room file.
using Restores = std::map<std::string, List>;

/// The index of the same prefab at the same place, or -1.
int find_item(const List& items, const Record& wanted) {
    // Only the prefab path and the place are compared, so items that differ in other fields still
    // match.
    const auto found = std::ranges::find_if(items, [&](const Value& value) {
        const Record item = value.record();
        return item["item_path"] == wanted["item_path"] && item["x"] == wanted["x"] && item["y"] == wanted["y"];
    });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

bool stays_in_its_folder(const std::string& path) {
    // Backslashes become slashes first, so that ".." is found between either kind. Only a whole
    // segment counts, and a name like "a..b" passes.
    return !leaves_save_area(path) && !array_contains(split(replace_all(path, "\\", "/"), '/'), "..");
}

void merge_patch(Restores& restores, int patch) {
    const std::optional<Value> file = storage().read_json(fmt::format("room_patches/room_patch_{}.json", patch));
    for (const Value& entry : file.value_or(Value()).list()) {
        const std::string room_path = entry.record().text("room_path");
        if (!stays_in_its_folder(room_path)) continue;
        for (const Value& item : entry.record().list("restore")) {
            // An item that several patches list for the same room is kept once.
            if (find_item(restores[room_path], item.record()) < 0) restores[room_path].push_back(item);
        }
    }
}

void restore_items(const std::string& room_path, const List& wanted_items) {
    const List defaults = get_prefab_data("default/" + room_path).list("items");
    const Record room = get_prefab_data("saved/" + room_path);
    // Without default items or a saved item list there is nothing to work from, and the room is
    // not written.
    if (defaults.empty() || !room["items"].is_list()) return;

    List items = room.list("items");
    for (const Value& wanted : wanted_items) {
        // The saved copy goes even if the defaults have no such item, so an entry of that sort
        // only removes. Otherwise the default is appended at the end.
        if (const int own = find_item(items, wanted.record()); own >= 0) items.erase(own);
        if (const int original = find_item(defaults, wanted.record()); original >= 0) {
            items.push_back(defaults[original]);
        }
    }
    save_struct(room, "saved/" + room_path);
}

}  // namespace

void patch_rooms(int count) {
    Restores restores;
    for (int patch = 0; patch < count; ++patch) {
        if (!is_room_patch_applied(patch)) merge_patch(restores, patch);
    }
    for (const auto& [room_path, items] : restores) restore_items(room_path, items);
    sd("Patch_Success");
    // Comes last, so patches whose restoring was cut short are not marked as applied.
    mark_rooms_patched(count);
}
