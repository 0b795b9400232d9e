#pragma once

#include "framework/widgets/button.hpp"

class obj_paint_controller;

class PaintButton : public obj_gui_btn {
public:
    Ref<obj_paint_controller> screen;
};

/// A blob of paint to dip the brush in.
class obj_paint_btn_palitra : public PaintButton {
public:
    explicit obj_paint_btn_palitra(int color = 0) : ind(color) {}

    /// Its place in the palette.
    const int ind;

    void on_create() override;
    void on_click() override;
    void on_draw_gui() override;

protected:
    Sound press_sound() const override;
};

/// Keeps the part that is shown, and goes on to the next one if there is one.
class obj_paint_btn_accept : public PaintButton {
public:
    /// An arrow while parts remain, then a tick.
    void show_whether_last(bool is_last);

    void on_create() override { show_whether_last(true); }
    void on_press() override;
    void on_click() override;
};

class obj_paint_btn_close : public PaintButton {
public:
    void on_create() override;
    void on_click() override;
    void on_back_key() override { on_click(); }
};
