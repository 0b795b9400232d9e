#pragma once

#include "framework/widgets/button.hpp"

/// Counts the day down through every room, brings the evening to the suite on screen, and ends the day.
class obj_time_controller : public Instance {
public:
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override { light_turned = night_sound = false; }
    void on_key_pressed(Key key) override;
    void on_step() override;

private:
    void light_lamps_at_dusk();
    void tick_before_night();

    /// Each happens once in a visit to a suite.
    bool light_turned = false;
    bool night_sound = false;
};

/// The bar in a suite, which fills towards the moon as the day passes.
class obj_time_indicator_room : public obj_empty_gui {
public:
    void on_create() override;
    void on_draw_gui() override;
};

/// The menu's scale of the week, with a tick for each day that is over.
class obj_time_indicator : public obj_empty_gui {
public:
    void on_create() override;
    void on_draw_gui() override;
};
