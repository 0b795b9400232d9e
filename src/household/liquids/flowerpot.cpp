/*
 * Waters a plant, then refuses more until the thirst alarm rings 60 seconds after the pour began.
 * Both the filling animation and `watered_alarm` lead to finish_filling(), which reports the
 * activity.
 */
#include "household/liquids/flowerpot.hpp"

#include <algorithm>

#include "household/upcalls.hpp"

obj_item_flowerpot::obj_item_flowerpot() {
    // With no targets of its own, the plant never pours into anything when dropped.
    objects_allowed_for_action.clear();
    animation_on = animation_off = "idle";
    animation_swing = "sway";
    my_sfx = snd_items_showerhead_spill;
    // Being full from the start makes a drag sway it instead of seeking a stream.
    is_filled = need_swing = true;
}

void obj_item_flowerpot::on_anybody_interact_with_me_callback(LiquidContainer& source) {
    // A plant with no animation for it is watered when the pour is over.
    if (!skeleton().is_playing(animation_filling)) alarm[watered_alarm] = std::max(source.spill_frames(), 1);
    // It can be dragged again at once, yet is_busy() still turns pours away while it needs no
    // water.
    is_need_water = is_ignor_moving = false;
    alarm[thirst_alarm] = seconds(60);
}

void obj_item_flowerpot::finish_filling() {
    LiquidContainer::finish_filling();
    judge_activity_wish("plant");
}

void obj_item_flowerpot::on_alarm(int index) {
    LiquidContainer::on_alarm(index);
    if (index == thirst_alarm) is_need_water = true;
    if (index == watered_alarm) finish_filling();
}
