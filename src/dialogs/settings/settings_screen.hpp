/*
 * Sets out a settings screen whose controller makes the buttons and answers them, while the way
 * back is an instance of its own.
 */
#pragma once

#include "framework/widgets/button.hpp"

/// Builds the settings screen and draws its backdrop. `user_event::reload_texts` follows a change of language.
class obj_settings_shop_ctrl : public Instance {
public:
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int event) override;
    void on_draw() override;

private:
    obj_common_btn& add_button(double button_y, const std::string& name, std::function<void()> action) const;
    void add_link(double link_x, std::string_view key, std::function<void()> action) const;

    void sound_callback();
    void music_callback();
    void other_games_callback() const;
    void privacy_callback() const;
    void terms_callback() const;
    void grey_switches() const;
    void open_link(std::string_view address) const;

    // Both are set in on_create and must be there before grey_switches runs, since it writes
    // through them.
    Ref<obj_common_btn> sound_button_;
    Ref<obj_common_btn> music_button_;
    // Loaded anew on reload_texts, as its picture depends on the language.
    Image title_;
};

class obj_settings_shop_btn_back : public obj_btn {
public:
    void on_create() override;
    void on_click() override;
    void on_back_key() override { on_click(); }
};

void build_settings_room();
