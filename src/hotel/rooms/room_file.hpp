#pragma once

#include <optional>
#include <string>

#include "engine/storage/record.hpp"

/// No real room comes near this many items. A file that holds more is taken for damaged, since building it would keep
/// a child waiting for minutes.
inline constexpr int most_room_items = 50'000;

/// The room file's record: empty for a missing or empty file. A player's copy that cannot be read, is not a plain
/// file or holds more than `most_room_items` is set aside as NAME.damaged, and the room is made afresh as for a
/// missing one. None when the copy could not be set aside: the room must then never be saved over it.
std::optional<Record> read_room_file(const std::string& path);
