/*
 * Drives toys that answer a tap with an animation. What a toy is doing is read from the animation
 * its skeleton plays, not from a flag of its own. A tap starts a movement, and the end of that
 * movement, or for the plasma ball a step, leads to the next state. The follow helper changes the
 * animation only from an expected one and reports whether it did, so chained calls apply one
 * change at most.
 */
#include "household/living/toys.hpp"

#include "engine/core/text.hpp"
#include "household/upcalls.hpp"

namespace {

/// Plays `next` if `current` is playing.
bool follow(Skeleton& skeleton, std::string_view current, std::string_view next) {
    if (!skeleton.is_playing(current)) return false;
    skeleton.play(next);
    return true;
}

/// Dark, lit, and lit while it is carried.
namespace plasma {
constexpr std::string_view animation_idle = "idle_off";
constexpr std::string_view animation_tap = "action";
constexpr std::string_view animation_idle_m = "idle_on";
}  // namespace plasma

}  // namespace

void obj_item_tap_action::init() {
    obj_item::init();
    skeleton().play(animation_idle);
    // For a vase this replaces whatever sound the constructor was given.
    if (contains(data.sprite(), "vase")) tap_sfx = snd_vase_shine;
}

void obj_item_tap_action::onTapCallback() {
    if (is_performing()) return;
    if (tap_sfx) {
        // The sound may outlast the animation, and a new tap must not lay a second one over it.
        sfx_inst.stop();
        sfx_inst = play_own_sound(*tap_sfx);
    }
    skeleton().play(animation_tap);
}

void obj_item_tap_action::on_animation_end() {
    if (is_performing()) skeleton().play(animation_idle);
}

void obj_item_alarm_clock::onTapCallback() {
    // Asked before the base call, which starts the animation and would make this test fail.
    if (!is_performing()) wake_sleeping_guest();
    obj_item_tap_action::onTapCallback();
}

void SwitchedItem::on_animation_end() {
    if (follow(skeleton(), animation_tap_on, animation_idle_on) ||
        follow(skeleton(), animation_tap_off, animation_idle)) {
        // By now the resting animation plays, so is_on() gives the new state: true after "on",
        // false after "off".
        has_switched(is_on());
    }
}

void obj_item_tesla_ball::init() {
    obj_item::init();
    skeleton().play(plasma::animation_idle);
}

void obj_item_tesla_ball::onTapCallback() {
    play_own_sound(snd_items_plasma_ball);
    if (!follow(skeleton(), plasma::animation_idle, plasma::animation_tap)) {
        // Tried only if the first change failed; otherwise one tap would light the ball and darken
        // it again.
        follow(skeleton(), plasma::animation_tap, plasma::animation_idle);
    }
}

void obj_item_tesla_ball::on_step() {
    obj_item::on_step();
    if (md) {
        follow(skeleton(), plasma::animation_tap, plasma::animation_idle_m);
    } else {
        follow(skeleton(), plasma::animation_idle_m, plasma::animation_tap);
    }
}

void obj_item_sand_clock::init() {
    obj_item::init();
    skeleton().play("idle1");
}

void obj_item_sand_clock::onTapCallback() {
    if (follow(skeleton(), "idle1", "action1") || follow(skeleton(), "idle2", "action2")) {
        play_own_sound(snd_items_clock_sand);
    }
}

void obj_item_sand_clock::on_animation_end() {
    if (!follow(skeleton(), "action1", "idle2")) follow(skeleton(), "action2", "idle1");
}
