#pragma once

#include <functional>
#include <string>

#include "engine/audio/sound.hpp"
#include "framework/touch/touch_target.hpp"
#include "framework/user_events.hpp"

/// A press makes it shrink a little and grow back; the click comes at the end, wherever the finger is by then.
class BouncingTarget : public mtObj {
public:
    /// 0 at rest, and up to 1 through the bounce.
    double btn_pos = 0;
    double btn_delta_pos = 0.1;
    double btn_start_scale = 0;
    double btn_end_scale = 0;
    /// At the room's start it moves out to its edge of the screen.
    bool btn_auto_align = true;
    int btn_align_type = 0;

    virtual void on_click() {}

    void on_press() override;
    void on_step() override;
    void on_room_start() override;
    void on_user_event(int event) override;

protected:
    virtual void on_bounce_end() {}
};

/// Bounces in silence and holds no other button back.
class obj_btn_text : public BouncingTarget {};

/// While one button bounces no other takes a touch. The bounce's end, or any button's destruction, switches them
/// all on again, including those that were switched off on purpose.
class obj_btn : public BouncingTarget {
public:
    /// From the press to the click.
    bool btn_frozen = false;

    void on_press() override;
    void on_destroy() override;

protected:
    virtual Sound press_sound() const;
    void on_bounce_end() override;
};

/// A button with a lettered picture in the current language, which it loads on `user_event::reload_texts`.
class obj_common_btn : public obj_btn {
public:
    std::function<void()> callback;
    bool desaturate_flag = false;
    /// The label's path up to the language code.
    std::string text_spr_path;
    Image text_spr;
    double text_x_off = 0;
    double text_y_off = 0;

    void on_click() override;
    void on_user_event(int event) override;
    void on_draw() override;
};

/// A link: its whole image is a text, which it renders on `user_event::reload_texts`.
class obj_common_btn_text : public obj_btn {
public:
    std::function<void()> callback;
    std::string text_key;

    ~obj_common_btn_text() override;
    void on_click() override;
    void on_user_event(int event) override;
};

/// A button on the interface layer.
class obj_gui_btn : public obj_btn {
public:
    obj_gui_btn();

    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override { draw_self(); }
};

/// Sends its click on as user event `ev` of `obj`.
class obj_btn_close : public obj_btn {
public:
    Ref<Instance> obj;
    int ev = user_event::close;

    void on_create() override;
    void on_click() override { send_user_event(obj, ev); }
};

/// A plain picture on the interface layer.
class obj_empty_gui : public Instance {
public:
    bool is_on_interface() const override { return true; }
    void on_draw() override {}
    void on_draw_gui() override { draw_self(); }
};
