/*
 * Turns water and ground coffee into coffee while the pot stands on a stove that is on. The jar
 * lands through _he_is_interat_with_me(), which sets `have_coffee`; water arrives by the
 * container's own routes; on_step() then checks can_brew() every step and lets brew() count down.
 * The pot has one resting pose, so alarms, not animation ends, time the filling and the spooning.
 */
#include "household/liquids/coffee.hpp"

#include "engine/audio/audio.hpp"
#include "framework/sound/sound.hpp"
#include "household/kitchen/stove.hpp"
#include "household/liquids/sink.hpp"
#include "household/liquids/vessels.hpp"

namespace {

constexpr std::string_view animation_boiling = "idle3";
constexpr int spooning_frames = 60;

}  // namespace

obj_item_kitchen_turka::obj_item_kitchen_turka() {
    objects_allowed_for_action = {Kind::of<obj_item_kitchen_container_mini>(), Kind::of<obj_item_furniture_moika>()};
    objects_allowed_for_holders = {Kind::of<obj_item_stove>()};
    allowed_liquids = {&liquids::water};
    animation_on = animation_off = "idle";
    animation_spill = "idle4";
    can_spill_in_moika = true;
    moika_offsets = {5, -65};
    spill_offset = {-24, -40};
    fill_offset = {0, -20};
}

bool obj_item_kitchen_turka::is_can_interact(const obj_item& target) const {
    if (target.is<obj_item_stove>()) return true;
    // An empty pot may go and fetch water, and a full one may leave with coffee, but water in the
    // pot cannot be poured out again.
    return (!is_filled || holds(liquids::coffe)) && LiquidContainer::is_can_interact(target);
}

void obj_item_kitchen_turka::empty_out() {
    is_filled = false;
    rest();
}

void obj_item_kitchen_turka::_he_is_interat_with_me(obj_item& /*jar*/) {
    have_coffee = true;
    set_busy(true);
    // The pot stays reserved and cannot be dragged for these 60 frames, though `have_coffee`
    // already counts.
    alarm[spooned_alarm] = spooning_frames;
}

void obj_item_kitchen_turka::on_alarm(int index) {
    LiquidContainer::on_alarm(index);
    if (index == filled_alarm) finish_filling();
    if (index == spooned_alarm) set_busy(false);
}

/// `parent` outlasts a pick-up, so it takes more than that to know that the pot stands on the stove.
bool obj_item_kitchen_turka::can_brew() const {
    const bool stands = !md && !is_move_by_curve && !hold_by_pers;
    return stands && is_on_active_stove(*this) && have_coffee && holds(liquids::water);
}

void obj_item_kitchen_turka::brew() {
    // From 150, the first 149 steps leave the count above 0 and keep the pot boiling; the 150th
    // brings it to 0 and makes the coffee.
    if (--boiling_time > 0) {
        if (!skeleton().is_playing(animation_boiling)) skeleton().play(animation_boiling);
        if (!audio().is_playing(snd_coffee_boiling)) snd(snd_coffee_boiling);
        return;
    }
    // The grounds are used up, so the next pot of water needs a new spoonful.
    have_coffee = false;
    set_liquid(&liquids::coffe);
    rest();
    audio().stop(snd_coffee_boiling);
}

void obj_item_kitchen_turka::on_step() {
    LiquidContainer::on_step();
    if (!is_alive()) return;
    if (can_brew()) return brew();
    // Any interruption, such as lifting the pot or switching the stove off, starts the whole count
    // again.
    boiling_time = brewing_frames;
    if (skeleton().is_playing(animation_boiling)) rest();
}

obj_item_interact_coffee_box::obj_item_interact_coffee_box() : Shaker(snd_coffee_drop) {
    objects_allowed_for_action = {Kind::of<obj_item_kitchen_turka>()};
}

bool obj_item_interact_coffee_box::is_can_interact(const obj_item& target) const {
    const auto* pot = dynamic_cast<const obj_item_kitchen_turka*>(&target);
    // Water is not required: grounds may go into an empty pot first.
    return pot && pot->wants_ground_coffee();
}
