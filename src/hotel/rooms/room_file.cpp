#include "hotel/rooms/room_file.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/startup/room_copies.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view players_folder = "saved";

fs::path on_disk(const std::string& path) {
    return fs::path(storage().save_folder()) / plain_path(path);
}

/// None where the disk will not say.
fs::file_type type_at(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(on_disk(path), error).type();
}

/// A folder, a link or a device in the file's place, which is never read or written through.
bool holds_other_than_file(const std::string& path) {
    const fs::file_type type = type_at(path);
    return type != fs::file_type::not_found && type != fs::file_type::regular && type != fs::file_type::none;
}

bool is_taken(const std::string& path) {
    return type_at(path) != fs::file_type::not_found && type_at(path) != fs::file_type::none;
}

/// What is wrong with the file that `text` was read from, if anything.
std::optional<std::string> fault_in(const std::optional<std::string>& text, Record& room) {
    if (!text) return "cannot be read";
    if (text->empty()) return std::nullopt;
    const std::optional<Value> value = parse_json(*text);
    if (!value || !value->is_record()) return "is not a room's record";
    room = value->record();
    const int items = room.list("items").size();
    if (items <= most_room_items) return std::nullopt;
    return fmt::format("holds {} items, more than the {} that any room may hold", items, most_room_items);
}

/// A plain file is copied, so that the room is never without one. Anything else in its place is left to the save
/// folder, which sets it aside itself when the room made afresh is written there.
std::optional<std::string> set_aside(const std::string& path) {
    if (holds_other_than_file(path)) return "set aside by the save folder";
    std::string aside = path + ".damaged";
    for (int number = 2; is_taken(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    if (!storage().copy(path, aside)) return std::nullopt;
    return fmt::format("kept as \"{}\"", aside);
}

std::optional<Record> make_afresh(const std::string& path, std::string_view fault) {
    const std::optional<std::string> aside = set_aside(path);
    if (!aside) {
        sd(fmt::format(
            "Refused to build the room \"{}\" from its file, which {}; it cannot be set aside either, so the "
            "room is not saved",
            path, fault));
        return std::nullopt;
    }
    sd(
        fmt::format("Refused to build the room \"{}\" from its file, which {}; it is {}, and the room made "
                    "afresh",
                    path, fault, *aside));
    if (restore_room_copy(path.substr(players_folder.size() + 1))) return get_prefab_data(path);
    sd(fmt::format("The room \"{}\" could not be made afresh, so it is not saved", path));
    return std::nullopt;
}

}  // namespace

std::optional<Record> read_room_file(const std::string& path) {
    if (!lies_inside(path, players_folder)) return get_prefab_data(path);
    if (holds_other_than_file(path)) return make_afresh(path, "is not a plain file");
    if (!storage().exists(path)) return Record();

    Record room;
    const std::optional<std::string> fault = fault_in(storage().read(path), room);
    return fault ? make_afresh(path, *fault) : room;
}
