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

namespace plasma {
constexpr std::string_view dark = "idle_off";
constexpr std::string_view lit = "action";
constexpr std::string_view lit_and_held = "idle_on";
}  // namespace plasma

}  // namespace

void obj_item_tap_action::init() {
    obj_item::init();
    skeleton().play(animation_idle);
    if (contains(data.sprite(), "vase")) tap_sfx_ = snd_vase_shine;
}

void obj_item_tap_action::onTapCallback() {
    if (is_performing()) return;
    if (tap_sfx_) {
        sfx_inst_.stop();
        sfx_inst_ = play_own_sound(*tap_sfx_);
    }
    skeleton().play("action");
}

void obj_item_tap_action::on_animation_end() {
    if (is_performing()) skeleton().play(animation_idle);
}

void obj_item_alarm_clock::onTapCallback() {
    if (!is_performing()) wake_sleeping_guest();
    obj_item_tap_action::onTapCallback();
}

void SwitchedItem::on_animation_end() {
    if (follow(skeleton(), "on", "idle_on") || follow(skeleton(), "off", animation_idle)) has_switched(is_on());
}

void obj_item_tesla_ball::init() {
    obj_item::init();
    skeleton().play(plasma::dark);
}

void obj_item_tesla_ball::onTapCallback() {
    play_own_sound(snd_items_plasma_ball);
    if (!follow(skeleton(), plasma::dark, plasma::lit)) follow(skeleton(), plasma::lit, plasma::dark);
}

void obj_item_tesla_ball::on_step() {
    obj_item::on_step();
    if (md) {
        follow(skeleton(), plasma::lit, plasma::lit_and_held);
    } else {
        follow(skeleton(), plasma::lit_and_held, plasma::lit);
    }
}

void obj_item_sand_clock::init() {
    obj_item::init();
    skeleton().play("idle1");
}

void obj_item_sand_clock::onTapCallback() {
    if (follow(skeleton(), "idle1", "action1") || follow(skeleton(), "idle2", "action2"))
        play_own_sound(snd_items_clock_sand);
}

void obj_item_sand_clock::on_animation_end() {
    if (!follow(skeleton(), "action1", "idle2")) follow(skeleton(), "action2", "idle1");
}
