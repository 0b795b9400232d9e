/*
 * Runs the pointing hands that act out a gesture for the player. PointingHand holds what both
 * kinds share: the image, the check for an open prompt, the side to hang on and the layer to draw
 * on. obj_hint fades in, presses, follows its path and lifts, driven by alarms and by the ends of
 * its animations. obj_hint_super works through task_queue, where travel and a press or lift take
 * turns. Both end by fading out and destroying themselves.
 */
#include "guests/hints/hands.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/world/instances.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/upcalls.hpp"
#include "hotel/upcalls.hpp"

namespace {

/// Before a simple hand's press and after its lift.
constexpr int pause_frames = 10;
constexpr double glide_speed = 20;
/// A guiding hand's fades, in opacity a frame.
constexpr double show_inc = 0.1;
constexpr double hide_dec = 0.1;

/// A hand would point at something that the prompt's shade keeps from the finger. The tutorial's and the menu's hints
/// come round again, so the hand returns once the prompt has closed.
bool is_prompt_up() {
    return is_popup_open() || is_box_or_gate_open();
}

}  // namespace

Image hand_skeleton() {
    return loadSprite("UI/hand/hand.json", "spr_hand");
}

void help_hand(Vec2 at, std::vector<Vec2> path, bool on_gui) {
    instance_create<obj_hint>(at, on_gui ? -15599 : -15999, std::move(path), on_gui);
}

void start_hand_guide(std::vector<HandStep> steps, bool on_gui) {
    instance_create<obj_hint_super>({}, 0, std::move(steps), on_gui);
}

void help_hide() {
    for (PointingHand& hand : each<PointingHand>()) hand.hide();
}

bool PointingHand::is_pressing() const {
    return skeleton().is_playing("on") || skeleton().is_playing("idle_on");
}

// The step events call this first, so a prompt that opens midway ends the gesture at once, without
// a fade.
bool PointingHand::gives_way_to_prompt() {
    if (!is_prompt_up()) return false;
    destroy_now();
    return true;
}

void PointingHand::on_create() {
    if (gives_way_to_prompt()) return;
    set_image(hand_skeleton());
    skeleton().play("idle_off");
    alpha = 0;
}

void PointingHand::face_into_view(const std::vector<Vec2>& points) {
    const Rect shown = in_gui ? Rect::at({}, view().interface_size) : global().view_box();
    // The box relative to the fingertip, so that it can be tried at each point. With reach.right
    // 100 and a screen from 0 to 1000, a point at x 950 asks for a turn, as 1050 is past the edge.
    // If another point is at x 60, the turned hand would reach -40, so it stays unturned.
    const Rect reach = box().moved(-position());
    const auto beyond = [&](auto side) { return std::ranges::any_of(points, side); };
    const bool turns_left = beyond([&](Vec2 point) { return point.x + reach.right > shown.right; }) &&
                            !beyond([&](Vec2 point) { return point.x - reach.right < shown.left; });
    const bool turns_up = beyond([&](Vec2 point) { return point.y + reach.bottom > shown.bottom; }) &&
                          !beyond([&](Vec2 point) { return point.y - reach.bottom < shown.top; });
    scale = {turns_left ? -1.0 : 1.0, turns_up ? -1.0 : 1.0};
}

void PointingHand::on_draw() {
    if (!in_gui) draw_self();
}

void PointingHand::on_draw_gui() {
    if (in_gui) draw_self();
}

std::vector<Vec2> obj_hint::gesture() const {
    std::vector<Vec2> points{position()};
    points.insert(points.end(), path_arr.begin(), path_arr.end());
    return points;
}

void obj_hint::on_create() {
    PointingHand::on_create();
    face_into_view(gesture());
}

void obj_hint::on_alarm(int index) {
    if (index == press_alarm) skeleton().play("on");
    if (index == hide_alarm) hide();
}

void obj_hint::on_step() {
    if (gives_way_to_prompt()) return;
    if (!show) {
        alpha -= 0.35;
        if (alpha <= 0) destroy_now();
    } else if (!at_least(alpha, 1)) {
        alpha += 0.2;
        if (at_least(alpha, 1)) alarm[press_alarm] = pause_frames;
    } else if (skeleton().is_playing("idle_on")) {
        glide();
    }
}

void obj_hint::glide() {
    // path_arr has a point here: idle_on is played only while one is left, and taking the last one
    // starts off. From 50 away the hand moves 20, then 20 again, then lands exactly, so the
    // division never meets a zero distance.
    const double left = distance(position(), path_arr.front());
    if (left > glide_speed) return set_position(mix(position(), path_arr.front(), glide_speed / left));

    set_position(path_arr.front());
    path_arr.pop_front();
    if (path_arr.empty()) skeleton().play("off");
}

void obj_hint::on_animation_end() {
    if (skeleton().is_playing("on")) {
        skeleton().play(path_arr.empty() ? "off" : "idle_on");
    } else if (skeleton().is_playing("off")) {
        skeleton().play("idle_off");
        alarm[hide_alarm] = pause_frames;
    }
}

void obj_hint_super::on_create() {
    if (task_queue.empty() || is_prompt_up()) return destroy_now();
    PointingHand::on_create();
    for (const Instance& other : each<Instance>()) depth = std::min(depth, other.depth);
    depth -= 10;
    set_position(task_queue.front().at);
    face_into_view(gesture());
    angle = task_queue.front()._angle;
    departure_ = stamp();
}

std::vector<Vec2> obj_hint_super::gesture() const {
    std::vector<Vec2> points{position()};
    for (const HandStep& step : task_queue) points.push_back(step.at);
    return points;
}

void obj_hint_super::on_step() {
    if (gives_way_to_prompt()) return;
    if (show_state != Showing::shown) return fade();
    // The press and lift animations hold up the queue; travel goes on once on_animation_end() has
    // switched to an idle one.
    if (skeleton().animation().starts_with("idle")) travel();
}

void obj_hint_super::fade() {
    // Alpha changes before the tests, since a hand that fades in starts at 0 and would be
    // destroyed.
    alpha += show_state == Showing::fading_in ? show_inc : -hide_dec;
    if (at_least(alpha, 1)) show_state = Showing::shown;
    if (at_most(alpha, 0)) destroy_now();
}

void obj_hint_super::travel() {
    const HandStep& cur_task = task_queue.front();
    // With 4 frames this gives 0.25, 0.5, 0.75 and 1. With 0 frames the first call gives 1 and
    // skips the division.
    const double progress = ++elapsed_ < cur_task.frames ? elapsed_ / cur_task.frames : 1;
    set_position(mix(departure_.at, cur_task.at, progress));
    angle = mix(departure_.angle, cur_task._angle, progress);
    if (progress == 1) finish_step();
}

void obj_hint_super::finish_step() {
    // Read before pop_front() destroys the step. The animation plays only on a change, so two
    // pressed steps in a row make one drag.
    const bool pressed = task_queue.front().pressed;
    if (pressed != is_pressing()) skeleton().play(pressed ? "on" : "off");
    task_queue.pop_front();
    departure_ = stamp();
    elapsed_ = 0;
    // Leaving the shown state keeps travel() away from an empty queue.
    if (task_queue.empty()) hide();
}

void obj_hint_super::on_animation_end() {
    if (skeleton().is_playing("on")) skeleton().play("idle_on");
    if (skeleton().is_playing("off")) skeleton().play("idle_off");
}
