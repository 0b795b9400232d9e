#pragma once

#include <string>

#include "engine/storage/record.hpp"

/// No real room comes near this many items. A file that holds more is taken for damaged, since building it would keep
/// a child waiting for minutes.
inline constexpr int most_room_items = 50'000;

/// The room file's record: empty for a missing or empty file. A player's copy that cannot be read, is not a plain
/// file or holds more than `most_room_items` is set aside or refused by the storage, and the room is made afresh as
/// for a missing one.
Record read_room_file(const std::string& path);
