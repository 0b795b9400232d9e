#pragma once

#include "framework/touch/touch_target.hpp"

class obj_scroll_zone_thumb;

/// An invisible rectangle on the interface layer that turns drags into an offset with inertia.
class obj_scroll_zone : public mtObj {
public:
    /// The rectangle, which the owner sets; `off` insets its left edge.
    double px1 = 0;
    double py1 = 0;
    double px2 = 0;
    double py2 = 0;
    double off = 0;
    bool is_horizontal = false;

    /// 0 shows the start of the content; it runs down to `max_shift`, which is negative.
    double shift = 0;
    double min_shift = 0;
    double max_shift = -1000;

    /// A finger is scrolling.
    bool left_pressed = false;
    double velocity = 0;
    double inertia = 0.93;
    double max_velocity = 1000;
    Ref<obj_scroll_zone_thumb> tumb;

    /// Takes over a touch that began elsewhere.
    void start_scroll(int pointer);

    void on_create() override;
    void on_destroy() override;
    void on_global_press() override;
    void on_global_release() override { left_pressed = false; }
    void on_step() override;
    void on_draw_gui() override;

private:
    Rect area() const { return {px1 + off, py1, px2, py2}; }
    double along_axis() const { return is_horizontal ? mt_mouse_x : mt_mouse_y; }
    void follow_finger();
    void glide();

    /// 0 stands for no sample.
    double touch_previous = 0;
};

/// Shows how far its zone is scrolled, and scrolls it when dragged. Its travel starts where it was created.
class obj_scroll_zone_thumb : public obj_drag {
public:
    Ref<obj_scroll_zone> zone;
    /// The length of its travel.
    double empty_space = 0;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;

private:
    Image spr_line;
};
