#pragma once

#include "engine/world/instance.hpp"

/// A guest in front of a measuring grid. Alt plays the flight back to the menu.
class obj_test_room : public Instance {
public:
    void on_create() override;
    void on_key_pressed(Key key) override;
    void on_draw() override { draw_self({.at = {-890, 287}}); }
};
