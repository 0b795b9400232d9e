#pragma once

#include <array>

#include "engine/input/input.hpp"
#include "framework/touch/touch_target.hpp"

/// Hands the pointers to the touch targets and the back key to whoever asks for it, at the start of every frame.
class obj_mtPool : public Instance {
public:
    /// The factor between the positions that the system reports and the display's own.
    double scale_diff = 1;

    /// Some target lay under a press of this frame, and took it.
    bool is_press_claimed() const { return is_press_claimed_; }

    void on_create() override;
    void on_begin_step() override;
    /// It lives through every room and is made first, so the view is fitted before anything else hears of it.
    void on_window_resize() override;

private:
    struct Touch {
        Button left;
        Button right;
        Vec2 in_room;
        Vec2 on_interface;

        Vec2 seen_by(const mtObj& target) const { return target.mt_gui ? on_interface : in_room; }
    };
    struct Press {
        Ref<mtObj> target;
        double depth = 4294967296;
        int pointer = no_pointer;
        bool is_right = false;
    };

    void poll();
    void deliver_global_events(mtObj& target, int pointer) const;
    void visit(mtObj& target, int pointer, Press& front_most) const;
    void deliver(const Press& press) const;

    std::array<Touch, pointer_count> touches_;
    bool is_press_claimed_ = false;
};
