#pragma once

#include <optional>

#include "framework/widgets/button.hpp"

/// Enters the scene whose name it shows.
class obj_debug_room_btn : public obj_btn {
public:
    std::optional<Room> rm;

    void on_create() override;
    void on_click() override;
    void on_draw() override;
};

/// Fills the room with a button for every scene of the game.
class obj_debug_room_controller : public Instance {
public:
    void on_create() override;
};

/// A click leads to the scene selector.
class Object80 : public Instance {
public:
    void on_user_event(int event) override;
};
