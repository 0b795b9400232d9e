#pragma once

#include "framework/touch/touch_target.hpp"
#include "hotel/upcalls.hpp"

/// The sector of the dial, and the face, for a mood: from 0, the saddest, to 4.
int mood_level(double mood);

/// The suite's mood as far as its hearts have been collected. It also sweeps up rewards for a finger that stays down.
class obj_mood_scale_room : public mtObj {
public:
    /// Never more than the suite's real mood.
    double mood_val = 0;
    /// The finger that is down has collected something.
    bool collect_mode = false;

    /// Flies a heart in from that point of the interface layer.
    void add_heart_mood(Vec2 from, double heart_scale);
    void add_progress_mood(double amount = 1);

    /// It is drawn there, though it follows its finger in the room.
    bool is_on_interface() const override { return true; }
    void on_create() override;
    void on_global_release() override { collect_mode = false; }
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override { draw_mood_dial(mood_val, {.at = position()}); }
};

/// A collected heart on its way into the gauge.
class obj_mood_heart : public Instance {
public:
    obj_mood_heart(Vec2 target, double start_scale) : target_(target), strt_scl(start_scale) {}

    bool is_on_interface() const override { return true; }
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override { draw_self(); }

private:
    Vec2 target_;
    double strt_scl;
    double move_counter = 0;
};

/// The skeleton of both kinds of heart.
Image heart_skeleton();
