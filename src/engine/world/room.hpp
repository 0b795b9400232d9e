#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"

/// A scene, by name. What stands in it is registered with the world by the subsystem that owns it.
struct Room {
    std::string_view name;

    bool operator==(const Room&) const = default;
};

/// Every room is laid out on this area, which starts at (0, 0).
inline constexpr Vec2 room_size{1024, 575};
inline constexpr Vec2 room_centre = room_size / 2;

Room current_room();
/// In the order they were registered.
std::vector<Room> all_rooms();

/// Takes place at the frame's end; the last request wins.
void request_room(Room room);
/// Builds the current room afresh at the frame's end.
void restart_room();

/// A persistent room is suspended when it is left, and resumed as it was when it is entered again.
bool is_room_persistent();
void set_room_persistent(bool persistent);

/// Ends the game at the frame's end.
void quit_game();
