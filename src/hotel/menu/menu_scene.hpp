#pragma once

#include "framework/widgets/button.hpp"
#include "hotel/menu/traffic.hpp"

class obj_screen_locker;

/// Builds the hotel's street, shows the results of a day that has ended, and brings a new week's guests.
class obj_menu_control : public Instance {
public:
    Traffic cars;
    /// Stands while guests arrive.
    Ref<obj_screen_locker> scr_locker;

    /// The guest's car starts that far beyond the view's right edge. The screen is locked until every guest is in.
    void bring_guest(int guest_type, double distance);

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_step() override;
    void on_draw() override;

private:
    void check_guests_in();

    Image street_;
    Image lobby_;
};

class obj_menu_btn_settings : public obj_gui_btn {
public:
    void on_create() override;
    void on_click() override;
};

class obj_menu_btn_next_day : public obj_gui_btn {
public:
    void on_create() override;
    void on_press() override;
    void on_click() override;
};

void build_menu_room();
