/*
 * Passes room questions and requests on to the world.
 */
#include "engine/world/room.hpp"

#include "engine/world/world.hpp"

Room current_room() {
    return world().room();
}

std::vector<Room> all_rooms() {
    return world().rooms();
}

void request_room(Room room) {
    world().request_room(room);
}

void restart_room() {
    // Comes first, as a room left persistent would be resumed as it was, not built afresh.
    set_room_persistent(false);
    request_room(current_room());
}

bool is_room_persistent() {
    return world().room_is_persistent;
}

void set_room_persistent(bool persistent) {
    world().room_is_persistent = persistent;
}
