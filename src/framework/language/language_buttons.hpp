#pragma once

#include "framework/widgets/button.hpp"

/// One language in the language room.
class obj_btn_lang : public obj_btn {
public:
    std::string locale;
    bool online = false;
    /// Its voice pack has still to be fetched.
    bool download = true;
    /// It is the current language.
    bool sel = false;
    /// It glows, as the suggestion for a first choice.
    bool blink = false;

    obj_btn_lang() { btn_auto_align = false; }
    void on_click() override;
    void on_draw() override;

private:
    void draw_glow();

    /// The glow's phase, from 0 to 2.
    double hl_alpha = 0;
};

/// Leaves the language room, once there is a language.
class obj_btn_loc_back : public obj_btn {
public:
    void on_create() override;
    void on_click() override;
    void on_back_key() override { on_click(); }
};

/// The current language's flag on the settings screen. It leads through the parental gate to the language room.
class obj_lang_menu : public obj_btn {
public:
    /// It takes its own size; the room that holds it gives its place.
    void on_create() override;
    void on_click() override;
    void on_user_event(int event) override;
    void on_step() override;

private:
    void show_flag();

    std::string shown_language_;
};
