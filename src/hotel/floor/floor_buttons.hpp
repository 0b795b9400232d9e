#pragma once

#include "framework/motion/animation_curve.hpp"
#include "framework/widgets/button.hpp"

/// The way out of a suite: by a tap, the back key, or `user_event::click` at the day's end.
class obj_btn_home : public MovesByCurve<obj_gui_btn> {
public:
    /// It shows that only guests of other suites are waiting with a wish.
    bool wish_flag = false;

    /// It slides off the top of the screen, out of a tablet's way, and back.
    void hide();
    void show();

    void on_create() override;
    void on_click() override { is_leaving_ = true; }
    void on_back_key() override { on_click(); }
    void on_begin_step() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_draw_gui() override;

private:
    bool is_leaving_ = false;
};

/// Switches between the close view and the one of a whole storey.
class obj_btn_change_cam_mode : public obj_gui_btn {
public:
    void on_create() override;
    void on_click() override;
};
