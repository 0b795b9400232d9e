/*
 * Runs the exchange between a dropped item and the kitchen device that works on it. The item flies
 * to the device and, on landing, calls its interact, which starts the animation and notes in
 * interact_callback that the item is owed an answer. When the animation ends, the device pays that
 * debt through action_target_callback, or cleans itself if the item has gone. A recreatable item
 * hides after use and can fade in again at its starting place.
 */
#include "items/interactions/kitchen.hpp"

#include <utility>

#include "items/interactions/drop_onto_target.hpp"
#include "items/interactions/overlaps.hpp"
#include "items/placement/placement.hpp"

obj_item* obj_item_kitchen_interactor::find_device() const {
    for (obj_item* device : get_array_collinding_objects_sort_by_depth(*this, objects_allowed_for_action)) {
        // The first free device decides: if the item cannot interact with it, those behind it are
        // not tried.
        if (!device->is_busy()) return is_can_interact(*device) ? device : nullptr;
    }
    return nullptr;
}

void obj_item_kitchen_interactor::callback_OnDragEnd() {
    if (obj_item* device = find_device()) {
        send_to_target(*device);
    } else {
        obj_item::callback_OnDragEnd();
    }
}

void obj_item_kitchen_interactor::move_end() {
    obj_item::move_end();
    // Cleared as it is read, so that a later move does not set off the device again.
    if (!std::exchange(move_to_action, false)) return;
    if (!action_target) return positionate_v2(*this);
    action_target->interact(*this);
    after_interact_callback();
    action_target = nullptr;
}

void obj_item_kitchen_interactor::on_step() {
    if (is_appear) {
        const TweenStep fade = evaluate_curve(move_curve, 0, 1, move_channel::fade_in);
        alpha = fade._result;
        if (fade._is_end) is_appear = is_ignor_moving = false;
    }
    obj_item::on_step();
}

void obj_item_kitchen_interactor_recreatable::after_interact_callback() {
    alpha = 0;
    // Stays set until the fade that reappear() starts has ended in on_step.
    is_ignor_moving = true;
}

void obj_item_kitchen_interactor_recreatable::reappear(obj_item& device) {
    // The item is still at alpha 0 from its use, so the jump back to its start is not seen.
    set_position(start_position);
    depth = start_depth;
    is_appear = true;
    move_curve.clear();
    move_curve.curv_spd = 0.025;
    device.clean();
}

void obj_item_kitchen_interactor_non_recreatable::action_target_callback(obj_item& device) {
    device.clean();
    is_ignor_moving = false;
}

void InteractCallback::owe_to(obj_item_kitchen_interactor& source) {
    source_ = source;
    is_owed_ = true;
}

void InteractCallback::run(obj_item& device) {
    // The debt has a flag of its own because source_ may be empty by now, and the device has to be
    // cleaned even then. Clearing it here keeps a second end of the animation from paying twice.
    if (!std::exchange(is_owed_, false)) return;
    if (obj_item_kitchen_interactor* source = std::exchange(source_, nullptr)) {
        source->action_target_callback(device);
    } else {
        device.clean();
    }
}

void obj_item_kitchen_interact::init() {
    obj_item::init();
    skeleton().play(animation_not_busy);
}

bool obj_item_kitchen_interact::is_busy() const {
    // Any animation but the resting one counts as busy. If animation_after_interact is a different
    // one, the device stays busy after its work until the resting one plays again.
    return obj_item::is_busy() || !skeleton().is_playing(animation_not_busy);
}

void obj_item_kitchen_interact::interact(obj_item_kitchen_interactor& source) {
    add_inetarct(*this, *this, source);
    // The forced call below needs this flag and uses it up, so one landing starts the work once.
    can_interact = true;
    on_tap_callback(true);
    interact_callback.owe_to(source);
}

void obj_item_kitchen_interact::on_tap_callback(bool force) {
    if ((FTUE_mod && !force) || !std::exchange(can_interact, false)) return;
    skeleton().play(animation_interact);
    on_interact_callback();
    animation_speed = 1;
}

void obj_item_kitchen_interact::animation_end_callback() {
    if (!skeleton().is_playing(animation_interact)) return;
    // Started before the callback, so that cleaning the device can still change the animation.
    skeleton().play(animation_after_interact);
    interact_callback.run(*this);
}

void obj_item_kitchen_interact::onTapCallback() {
    if (is_ignor_moving) on_tap_callback();
}
