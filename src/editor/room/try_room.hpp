#pragma once

#include <string>

#include "engine/world/instance.hpp"

/// Builds one room file with the game's own machinery, to be played with. Nothing is written back.
class obj_debug_room_loader_controller : public Instance {
public:
    void on_create() override;
};

/// Tries that file, while the room editor waits as it is. It stays the file to try for the rest of the run.
void start_room_try(std::string path);
