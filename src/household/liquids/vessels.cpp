/*
 * Sets up the vessels that carry liquid, mostly by filling in the fields of LiquidContainer in
 * their constructors: what each may be used on, which animations it plays and whether it can be
 * emptied into the sink. The overrides add what sets a vessel apart, such as boiling, brewing or
 * never running out. Quest flags are worked out from the present contents on request, apart from
 * the few facts that a vessel has to remember between steps.
 */
#include "household/liquids/vessels.hpp"

#include "framework/sound/sound.hpp"
#include "household/liquids/coffee.hpp"
#include "household/liquids/devices.hpp"
#include "household/liquids/flowerpot.hpp"
#include "household/liquids/sink.hpp"

namespace {

constexpr std::string_view animation_action = "boil";

Kind sink() {
    return Kind::of<obj_item_furniture_moika>();
}

Kind flowerpot() {
    return Kind::of<obj_item_flowerpot>();
}

Kind coffee_pot() {
    return Kind::of<obj_item_kitchen_turka>();
}

/// The containers that take any liquid, after the `others`.
std::vector<Kind> open_vessels_and(std::vector<Kind> others) {
    // The list is the function's own copy, so it can grow in place. The kettle passes three kinds
    // and gets eight back.
    others.insert(others.end(), {Kind::of<obj_item_kitchen_bottle>(), Kind::of<obj_item_kitchen_teapot>(),
                                 Kind::of<obj_item_kitchen_teapot_mini>(), Kind::of<obj_item_kitchen_watering_can>(),
                                 Kind::of<obj_item_kitchen_container_mini>()});
    return others;
}

}  // namespace

obj_item_kitchen_teapot::obj_item_kitchen_teapot() {
    objects_allowed_for_action = open_vessels_and({flowerpot(), coffee_pot(), sink()});
    need_swing = can_spill_in_moika = true;
    moika_offsets = {5, -85};
}

std::vector<QuestBool> obj_item_kitchen_teapot::quest_bools() const {
    const bool has_water = holds(liquids::water);
    return {{"fill_with_water", has_water}, {"tap_to_boil", has_water && is_liquid_boiled}};
}

void obj_item_kitchen_teapot::onTapCallback() {
    // An empty kettle has nothing to boil, and a busy one must not start over before its animation
    // has ended.
    if (is_busy_variable || !is_filled) return;
    set_busy(true);
    snd(snd_boiling);
    skeleton().play(animation_action);
}

void obj_item_kitchen_teapot::on_animation_end() {
    // Only the end of the boil marks the liquid as boiled. The ends of other animations, such as
    // pouring, are left to the base class.
    if (!skeleton().is_playing(animation_action)) return LiquidContainer::on_animation_end();
    rest();
    set_busy(false);
    is_liquid_boiled = true;
}

obj_item_kitchen_teapot_mini::obj_item_kitchen_teapot_mini() {
    objects_allowed_for_action = open_vessels_and({flowerpot(), coffee_pot(), sink()});
    animation_on = animation_off = "idle_off1";
    can_spill_in_moika = true;
    moika_offsets = {5, -65};
}

void obj_item_kitchen_teapot_mini::on_step() {
    LiquidContainer::on_step();
    // Tea is not water, so the change happens once for each filling. The base step runs first, and
    // what it leaves in the pot is judged within the same step.
    if (!holds(liquids::water) || !is_liquid_boiled) return;
    set_liquid(&liquids::tea);
    is_liquid_boiled = false;
}

obj_item_kitchen_tetra_pack::obj_item_kitchen_tetra_pack() {
    objects_allowed_for_action = open_vessels_and({sink()});
    // Milk is set directly, and the list of liquids that may be poured in is left empty.
    allowed_liquids.clear();
    set_liquid(&liquids::milk);
    animation_on = animation_off;
    is_filled = can_spill_in_moika = true;
}

void obj_item_kitchen_tetra_pack::empty_out() {
    // The base version is not called, so `is_filled` and the milk stay as the constructor set
    // them.
    rest();
}

obj_item_kitchen_watering_can::obj_item_kitchen_watering_can() {
    objects_allowed_for_action = {flowerpot(), sink()};
    need_swing = can_spill_in_moika = true;
    moika_offsets = {5, -60};
}

obj_item_kitchen_bottle::obj_item_kitchen_bottle() {
    objects_allowed_for_action = open_vessels_and({flowerpot(), coffee_pot(), sink()});
    animation_spill = "spill2";
    can_spill_in_moika = true;
    moika_offsets = {5, -65};
}

obj_item_kitchen_container_mini::obj_item_kitchen_container_mini() {
    objects_allowed_for_action = open_vessels_and({flowerpot(), coffee_pot()});
}

bool obj_item_kitchen_container_mini::is_on_table() const {
    return parent && parent->is<obj_item_table>();
}

std::vector<QuestBool> obj_item_kitchen_container_mini::quest_bools() const {
    using namespace liquids;
    // This asks whether the present drink has been on a table, not whether it is there now. A cup
    // of milk that was set down and picked up again still counts, while "is_on_table" turns false.
    const auto served = [&](const LiquidData& liquid) { return was_served_ && holds(liquid); };
    return {{"is_on_table", is_on_table()},
            {"has_water_from_teapot_mini", has_water_from_teapot_mini},
            {"have_water_and_is_on_table", served(water)},
            {"have_juice_and_is_on_table", served(jucie_orange) || served(jucie_apple) || served(jucie_pear)},
            {"have_milk_and_is_on_table", served(milk)},
            {"have_coffe_and_is_on_table", served(coffe)}};
}

void obj_item_kitchen_container_mini::after_interact_callback() {
    LiquidContainer::after_interact_callback();
    has_water_from_teapot_mini = false;
}

void obj_item_kitchen_container_mini::on_anybody_interact_with_me_callback(LiquidContainer& source) {
    // The flag looks at this vessel's own boiled state, not at the pot's.
    if (source.is<obj_item_kitchen_teapot_mini>() && is_liquid_boiled) has_water_from_teapot_mini = true;
}

void obj_item_kitchen_container_mini::on_step() {
    LiquidContainer::on_step();
    // Once set, this lasts until the vessel is empty. Filled in the hand it is false, on a table
    // it turns true, lifted again it stays true, and a step with no drink clears it.
    was_served_ = is_filled && (was_served_ || is_on_table());
}

GuestVessel::GuestVessel() {
    // The base constructor has already run, so this replaces its list and adds the coffee maker
    // and the sink to the targets.
    objects_allowed_for_action =
        open_vessels_and({flowerpot(), coffee_pot(), Kind::of<obj_item_kitchen_coffe_maker>(), sink()});
    can_spill_in_moika = true;
    moika_offsets = {3, -50};
}

obj_item_kitchen_glass::obj_item_kitchen_glass() {
    animation_on = "idle_on1";
    animation_spill = "spill1";
    animation_filling = "filling1";
    animation_swing = "swing1";
    need_swing = true;
}
