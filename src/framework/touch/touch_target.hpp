#pragma once

#include "engine/world/instances.hpp"

inline constexpr int no_pointer = -1;

/// Anything that can be touched. Its handlers are called by the dispatcher, before the frame's steps.
class mtObj : public Instance {
public:
    /// While false, or while hidden or faded below 0.1, it gets nothing: not even the release of a pointer it holds.
    bool mt_enable = true;
    /// Hit by its exact shape rather than its box.
    bool mt_prec = false;
    /// It hears every pointer's presses and releases, and holds the pointer that was pressed last.
    bool mt_global = false;
    /// It lives on the interface layer, and its pointer is measured there.
    bool mt_gui = false;
    bool mt_right = false;

    /// The pointer that it holds. Copy it to another target to hand the finger over.
    int mt_devId_p = no_pointer;
    /// The pointer of the latest global release.
    int mt_devId_r = no_pointer;
    double mt_mouse_x = 0;
    double mt_mouse_y = 0;
    double mt_mouse_xprev = 0;
    double mt_mouse_yprev = 0;
    /// The pointer that it holds is over it.
    bool mt_over = false;

    Vec2 mt_mouse() const { return {mt_mouse_x, mt_mouse_y}; }
    void set_mt_mouse(Vec2 at) { mt_mouse_x = at.x, mt_mouse_y = at.y; }
    bool is_on_interface() const override { return mt_gui; }
    /// Whether a finger at that point of its layer is on it.
    virtual bool is_hit(Vec2 point) const { return mt_prec ? shape_contains(point) : box_contains(point); }

    /// It is the front-most target under a new press, and now holds that pointer.
    virtual void on_press() {}
    /// The pointer that it holds was released over it. `on_global_release` follows.
    virtual void on_release() {}
    virtual void on_global_press() {}
    /// The pointer that it holds was released anywhere; with `mt_global`, any pointer was, and its own comes twice.
    virtual void on_global_release() {}

    virtual void on_right_press() {}
    virtual void on_right_release() {}
    virtual void on_global_right_press() {}
    virtual void on_global_right_release() {}
};

/// Switches touch on or off for every target of a kind.
template <class Target>
void set_touch_of_all(bool enabled) {
    for (Target& target : each<Target>()) target.mt_enable = enabled;
}

/// Follows the finger that pressed it.
class obj_drag : public mtObj {
public:
    /// A finger holds it.
    bool md = false;
    /// From the finger to its position.
    double md_x = 0;
    double md_y = 0;

    void on_press() override;
    void on_step() override;
    void on_global_release() override;
};

class obj_drag_callback : public obj_drag {
public:
    virtual void callback_OnDragStart() {}
    virtual void callback_OnDragEnd() {}
    /// In every frame, held or not.
    virtual void callback_OnDrag() {}

    void on_press() override;
    void on_step() override;
    void on_global_release() override;
};
