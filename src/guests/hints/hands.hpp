#pragma once

#include <deque>
#include <vector>

#include "engine/world/instance.hpp"
#include "guests/hints/hints.hpp"

/// Its origin is the fingertip.
Image hand_skeleton();

/// Shows one gesture, in the room or on the interface layer, and fades away.
class PointingHand : public Instance {
public:
    /// Gives up the gesture.
    virtual void hide() = 0;
    bool is_pressing() const;
    /// Where it is and the points that it has yet to reach, on its layer.
    virtual std::vector<Vec2> gesture() const = 0;

    bool is_on_interface() const override { return in_gui; }
    void on_create() override;
    void on_draw() override;
    void on_draw_gui() override;

protected:
    explicit PointingHand(bool on_gui) : in_gui(on_gui) {}
    /// No hand shows while a prompt, a dialog box or the parental gate is up: it goes, and says so.
    bool gives_way_to_prompt();

    /// It hangs below and to the right of its fingertip. Where that would run off the screen at any of the
    /// gesture's points, it hangs the other way for the whole gesture, so that it always shows whole.
    void face_into_view(const std::vector<Vec2>& points);

private:
    bool in_gui;
};

/// Taps where it stands; or presses there and drags along a path at a steady pace.
class obj_hint : public PointingHand {
public:
    explicit obj_hint(std::vector<Vec2> path = {}, bool on_gui = false)
        : PointingHand(on_gui), path_arr(path.begin(), path.end()) {}

    void hide() override { show = false; }
    std::vector<Vec2> gesture() const override;

    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_animation_end() override;

private:
    enum AlarmIndex { press_alarm, hide_alarm };

    void glide();

    /// The points that it has yet to reach.
    std::deque<Vec2> path_arr;
    bool show = true;
};

/// Plays a queue of timed steps, which can make any gesture. It stands in front of everything, at whatever depth it
/// is created.
class obj_hint_super : public PointingHand {
public:
    explicit obj_hint_super(std::vector<HandStep> steps = {}, bool on_gui = false)
        : PointingHand(on_gui), task_queue(steps.begin(), steps.end()) {}

    void hide() override { show_state = Showing::fading_out; }
    std::vector<Vec2> gesture() const override;

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;

private:
    enum class Showing { fading_in, shown, fading_out };

    void fade();
    void travel();
    void finish_step();

    /// The first one is under way.
    std::deque<HandStep> task_queue;
    /// Where that step began, and how many frames ago.
    Stamp departure_;
    double elapsed_ = 0;
    Showing show_state = Showing::fading_in;
};
