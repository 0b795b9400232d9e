/*
 * Keeps the places of dialog elements in text files, one file for each table. Reading parses the
 * game's data afresh on each call, while storing rewrites the copy in the project's sources, which
 * is a different path.
 */
#include "dialogs/boxes/slots.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/room.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/text_files.hpp"

namespace {

using Lines = std::vector<std::string>;

std::string path_of(const SlotTable& table) {
    return fmt::format("dialog_slots/{}/slots.txt", table.name);
}

Lines::iterator find_entry(Lines& lines, int slot) {
    // The colon is part of the match, so that slot 1 doesn't find the line of slot 10.
    const std::string start = fmt::format("{}:", slot);
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); });
}

}  // namespace

Vec2 SlotTable::operator()(int slot) const {
    Lines lines = text_read_lines(file_read_text(path_of(*this)));
    const auto entry = find_entry(lines, slot);
    if (entry == lines.end()) return room_centre;
    // The brackets make a JSON list of what follows the colon: "3: 120, 340" becomes "[ 120,
    // 340]".
    const List pair = parse_json("[" + entry->substr(entry->find(':') + 1) + "]").value_or(Value()).list();
    return {pair[0].number(room_centre.x), pair[1].number(room_centre.y)};
}

void SlotTable::store(int slot, Vec2 at) const {
    const std::string source = global().project_directory + "/data/" + path_of(*this);
    Lines lines = text_read_lines(storage().read_from_project(source).value_or(""));
    const auto entry = find_entry(lines, slot);
    // Only an existing line is rewritten; a slot that the file lacks is logged and not added.
    if (entry == lines.end()) return sd("There is no slot", slot, "in", source);
    *entry = fmt::format("{}: {}, {}", slot, number_text(at.x), number_text(at.y));
    if (storage().write_to_project(source, text_write_lines(lines))) sd(name, *entry);
}
