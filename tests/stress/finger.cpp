/*
 * Turns a Gesture into down, move and up commands, one frame at a time: first the trail, then the
 * way to the destination, then the lift. perform steps the game itself, while begin and advance
 * leave that to the caller, so two fingers can share frames.
 */
#include "stress/finger.hpp"

#include <fmt/core.h>

#include "engine/world/view.hpp"
#include "items/item/item.hpp"
#include "stress/recorded_game.hpp"

// The trail must not be empty. From x 10 to 50 in 4 frames it adds 20, 30, 40 and 50.
Gesture& Gesture::slide(Vec2 to, int frames) {
    const Vec2 from = trail.back();
    for (int frame = 1; frame <= frames; ++frame) trail.push_back(mix(from, to, 1.0 * frame / frames));
    return *this;
}

Gesture& Gesture::carry_to(Instance& target) {
    destination = target;
    return *this;
}

void Finger::begin(Gesture gesture) {
    gesture_ = std::move(gesture);
    patience_ = seconds(3);
}

void Finger::advance() {
    if (!gesture_.trail.empty()) {
        touch(gesture_.trail.front());
        gesture_.trail.pop_front();
    } else if (const std::optional<Vec2> next = step_towards_destination()) {
        touch(*next);
    } else {
        lift();
    }
}

void Finger::lift() {
    if (std::exchange(at_, {})) game_.send(fmt::format("up {}", pointer_));
    gesture_ = {};
}

void Finger::perform(Gesture gesture) {
    for (begin(std::move(gesture)); is_busy(); game_.step()) advance();
}

void Finger::touch(Vec2 at) {
    at = view().port().nearest_to(at);
    if (at_ != at) game_.send(fmt::format("{} {} {:.1f} {:.1f}", at_ ? "move" : "down", pointer_, at.x, at.y));
    at_ = at;
}

std::optional<Vec2> Finger::step_towards_destination() {
    if (!at_ || !gesture_.destination || --patience_ < 0) return std::nullopt;
    const Vec2 carried = drag_id() ? window_position(*drag_id()) : *at_;
    // Measured from the dragged item, which may hang off the finger's centre. Halving 100 pixels
    // gives 50, 25, 12.5 and 6.25, which is near enough to let go.
    const Vec2 way = window_box(*gesture_.destination).centre() - carried;
    if (distance({}, way) < 8) return std::nullopt;
    return *at_ + way / 2;
}
