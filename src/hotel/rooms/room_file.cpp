/*
 * Reads a room's record, checking it first when it comes from the player's folder. The storage is
 * given a fault test to apply to the text; if it sets the file aside or refuses it, the room's
 * copy is restored and read instead. Paths outside that folder are read directly, without the
 * test.
 */
#include "hotel/rooms/room_file.hpp"

#include <fmt/core.h>

#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/startup/room_copies.hpp"

namespace {

constexpr std::string_view players_folder = "saved";

std::optional<std::string> fault_in_room(const std::string& text) {
    // Empty text is no fault: it becomes an empty record, and the room then keeps its default
    // values.
    if (text.empty()) return std::nullopt;
    const std::optional<Value> value = parse_json(text);
    if (!value || !value->is_record()) return "is not a room's record";
    const int items = value->record().list("items").size();
    // The limit itself is allowed: 50,000 items pass and 50,001 are a fault.
    if (items <= most_room_items) return std::nullopt;
    return fmt::format("holds {} items, more than the {} that any room may hold", items, most_room_items);
}

Record make_afresh(const std::string& path) {
    sd(fmt::format("Refused to build the room \"{}\" from its file, which cannot be used; the room is made afresh",
                   path));
    // The extra 1 drops the slash, so "saved/a.json" is restored under the name "a.json".
    if (!restore_room_copy(path.substr(players_folder.size() + 1))) {
        sd(fmt::format("The room \"{}\" could not be made afresh, and is empty", path));
    }
    return get_prefab_data(path);
}

}  // namespace

Record read_room_file(const std::string& path) {
    if (!lies_inside(path, players_folder)) return get_prefab_data(path);
    const Kept kept = storage().read_kept(path, fault_in_room);
    if (kept.state == Kept::State::set_aside || kept.state == Kept::State::refused) return make_afresh(path);
    if (!kept.bytes || kept.bytes->empty()) return Record();
    return parse_json(*kept.bytes).value_or(Value()).record();
}
