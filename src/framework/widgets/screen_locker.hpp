#pragma once

#include <functional>

#include "framework/touch/touch_target.hpp"
#include "framework/user_events.hpp"

/// The shade behind a modal screen: it takes every press aimed at what lies behind it. It starts in front of
/// everything, whatever depth it is created at. Alarm 0 destroys it.
class obj_screen_locker : public mtObj {
public:
    /// A press sends user event `ev` to `obj`, then calls `callback`.
    Ref<Instance> obj;
    int ev = user_event::close;
    std::function<void()> callback;

    Color color = colors::black;
    /// The shade's opacity; at 0 it is invisible and still blocks.
    double shade_alpha = 0.6;
    /// Shades only what lies behind it in the room, for a box that is drawn there and not on the interface layer.
    bool shades_room = false;

    void on_create() override;
    void on_press() override;
    void on_alarm(int) override { destroy_now(); }
    void on_draw() override;
    void on_draw_gui() override;
    void on_window_resize() override;
};

obj_screen_locker& create_locker(double depth);
/// One that only blocks.
obj_screen_locker& create_invisible_locker(double depth);
/// The same in front of everything.
obj_screen_locker& create_invisible_locker();

/// Whether a modal screen is open.
inline bool is_screen_locked() {
    return the<obj_screen_locker>() != nullptr;
}
