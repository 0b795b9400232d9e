/*
 * Moves and copies room layouts between the older place, the defaults and the player's folder, and
 * records which room patches are done. The bulk operations walk one list of names, and each name
 * leads to all three places: `file`, "default/" + `file` and "saved/" + `file`.
 */
#include "framework/startup/room_copies.hpp"

#include <fmt/core.h>

#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"

namespace {

constexpr std::string_view patch_map_file = "room_patch_map.json";

// Three kinds by six suites make 18 names, such as "rooms/room_bed_f011.json".
std::vector<std::string> room_files() {
    std::vector<std::string> files;
    for (const char* kind : {"kitchen", "bed", "living_room"}) {
        for (const int suite : {11, 12, 21, 22, 31, 32}) {
            files.push_back(fmt::format("rooms/room_{}_f0{}.json", kind, suite));
        }
    }
    return files;
}

bool copy_room(const std::string& from, const std::string& to) {
    const bool copied = storage().copy(from, to);
    if (!copied) sd("could not copy", from, "to", to);
    return copied;
}

/// With the frame's other saves, since a start makes all of them and waiting for the disk each time would hold it up.
void copy_room_later(const std::string& from, const std::string& to) {
    std::optional<std::string> bytes = storage().read(from);
    // Nothing is written, so make_missing_room_copies tries again at a later start.
    if (!bytes) return sd("could not copy", from, "to", to);
    storage().write_later(to, std::move(*bytes));
}

bool move_room(const std::string& from, const std::string& to) {
    const bool moved = storage().move(from, to);
    if (!moved) sd("could not move", from, "to", to);
    return moved;
}

Record read_patch_map() {
    return storage().read_map(patch_map_file).value_or(Record());
}

}  // namespace

void drop_legacy_room_copies() {
    for (const std::string& file : room_files()) {
        if (storage().ships(file)) storage().remove(file);
    }
}

void make_player_room_copies() {
    for (const std::string& file : room_files()) {
        if (storage().exists(file)) {
            move_room(file, "saved/" + file);
        } else {
            copy_room_later("default/" + file, "saved/" + file);
        }
    }
}

void make_missing_room_copies() {
    for (const std::string& file : room_files()) {
        if (!storage().exists("saved/" + file)) restore_room_copy(file);
    }
}

bool restore_room_copy(const std::string& file) {
    // An older copy still in place, as after a failed move, is preferred to the default, so the
    // player's layout is kept.
    return copy_room(storage().exists(file) ? file : "default/" + file, "saved/" + file);
}

bool is_room_patch_applied(int patch) {
    return read_patch_map().integer(std::to_string(patch)) == 1;
}

void mark_rooms_patched(int patch_count) {
    // Read first, so marks set earlier survive. A count of 1 marks patch "0" alone.
    Record applied = read_patch_map();
    for (int patch = 0; patch < patch_count; ++patch) applied.set(std::to_string(patch), 1);
    storage().write_map(patch_map_file, applied);
}
