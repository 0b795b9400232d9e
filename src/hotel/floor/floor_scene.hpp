#pragma once

#include <string>

#include "engine/world/instance.hpp"
#include "engine/world/room.hpp"

/// Builds the scene in which one suite is played.
class obj_debug_house_loader_controller : public Instance {
public:
    void on_create() override;
    void on_window_resize() override;
    void on_room_start() override;
    void on_room_end() override;
};

void build_floor_room();

/// The name by which analytics knows a room: "room_menu", "floor_2_right", or else the current room's own.
std::string room_get_name_ext(Room room);
