#include <algorithm>
#include <utility>

#include "framework/sound/sound.hpp"
#include "household/liquids/container.hpp"
#include "household/liquids/devices.hpp"
#include "household/liquids/flowerpot.hpp"
#include "household/liquids/sink.hpp"
#include "items/interactions/overlaps.hpp"

// A container's way from the finger to its target, and back to a slot.

namespace {

/// From the sink's origin.
constexpr Vec2 drain{30, 0};
constexpr double wiggle_reach = 15;

}  // namespace

bool LiquidContainer::is_can_interact(const obj_item& target) const {
    if (target.is<obj_item_furniture_moika>()) return true;
    if (target.is<obj_item_flowerpot>() && is_liquid_boiled) return false;
    if (const auto* container = dynamic_cast<const LiquidContainer*>(&target)) {
        return is_filled && container->has_room_for(liquid_data_);
    }
    const auto* device = dynamic_cast<const obj_item_kitchen_liquid_interact*>(&target);
    return device && has_room_for(device->liquid_data());
}

void LiquidContainer::callback_OnDragEnd() {
    const auto candidates = get_array_collinding_objects_sort_by_depth(*this, objects_allowed_for_action);
    for (obj_item* target : candidates) {
        if (target->is_busy() || !is_can_interact(*target)) continue;
        if (auto* sink = target->as<obj_item_furniture_moika>()) return fly_to_sink(*sink);

        const auto* container = target->as<LiquidContainer>();
        if (!container) return send_to_target(*target);
        target->set_busy(true);
        return fly_to(*target, position() + container->fill_point() - spill_point());
    }
    if (std::ranges::any_of(candidates, &obj_item::is<obj_item_flowerpot>)) return wiggle();
    obj_item::callback_OnDragEnd();
}

void LiquidContainer::fly_to(obj_item& target, Vec2 landing) {
    cancel_return();
    action_target = target;
    move_to_action = true;
    start_move_by_curve(spd, landing);
}

void LiquidContainer::fly_to_sink(obj_item_furniture_moika& sink) {
    if (is_filled && can_spill_in_moika) {
        errand_ = Errand::move_to_spill_in_moika;
        fly_to(sink, position() + sink.position() + drain - spill_point());
    } else if (!is_filled && sink.is_empty()) {
        errand_ = Errand::move_to_stay_in_moika;
        fly_to(sink, sink.position() - furniture_collision_point() - moika_offsets);
    } else {
        obj_item::callback_OnDragEnd();
    }
}

/// A shake of the head: the plant does not want this.
void LiquidContainer::wiggle() {
    errand_ = Errand::move_juggle;
    chanel_x = move_channel::wiggle;
    is_need_reset_chanels = true;
    start_move_by_curve(spd, {x - wiggle_reach, y});
}

void LiquidContainer::move_end() {
    obj_item_kitchen_interactor_non_recreatable::move_end();
    if (std::exchange(errand_, Errand::none) == Errand::move_juggle) obj_item::callback_OnDragEnd();
}

void LiquidContainer::after_interact_callback() {
    mt_enable = false;
    if (auto* sink = action_target->as<obj_item_furniture_moika>()) {
        land_on_sink(*sink);
    } else if (action_target->is<LiquidContainer>()) {
        skeleton().play(animation_spill);
    }
}

/// Things may have changed during the flight: it may have filled up, or another may have taken the basin.
void LiquidContainer::land_on_sink(obj_item_furniture_moika& sink) {
    if (errand_ == Errand::move_to_spill_in_moika && is_filled) {
        snd(my_sfx);
        interact_callback.owe_to(*this);
        skeleton().play(animation_spill);
    } else if (errand_ == Errand::move_to_stay_in_moika && !is_filled && sink.is_empty()) {
        leave_holder();
        parent = sink;
        parent_slot = obj_item_furniture_moika::basin_slot;
        sink.item_add(*this);
        mt_enable = take_from_moika = true;
    } else {
        action_target_callback(*this);
    }
}

void LiquidContainer::action_target_callback(obj_item& finisher) {
    obj_item_kitchen_interactor_non_recreatable::action_target_callback(finisher);
    obj_item::callback_OnDragEnd();
    mt_enable = true;
}

void LiquidContainer::leftPressedEvent() {
    obj_item_kitchen_interactor_non_recreatable::leftPressedEvent();
    if (md && std::exchange(take_from_moika, false)) parent = nullptr;
}

void LiquidContainer::place_at_load() {
    // The basin is no slot that a search would find again.
    if (!take_from_moika) obj_item_kitchen_interactor_non_recreatable::place_at_load();
}

void LiquidContainer::on_item_add() {
    // A second finger can send it from the basin to a slot without a drag, and then the sink no longer shows it.
    if (std::exchange(take_from_moika, false)) draw = !parent || !parent->is_deep_slot(parent_slot);
    obj_item_kitchen_interactor_non_recreatable::on_item_add();
}
