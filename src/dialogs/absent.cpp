#include "framework/rooms/rooms.hpp"
#include "guests/hints/hints.hpp"
#include "hotel/floor/floor_scene.hpp"

// How the game behaves while the subsystem that defines one of these is not linked in.

[[gnu::weak]] std::string room_get_name_ext(Room room) {
    return room == rm_menu ? "room_menu" : std::string(room.name);
}

[[gnu::weak]] void help_hand(Vec2, std::vector<Vec2>, bool) {}
[[gnu::weak]] void start_hand_guide(std::vector<HandStep>, bool) {}
