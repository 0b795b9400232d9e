/*
 * Plays the cooking lesson: the view glides to the kitchen, the guest follows and wishes for eggs,
 * and hands lead through the picture guide, the fridge, the pan, the stove and the serving. Touch
 * is opened and closed along the way, so that at a given step the child can use what that step
 * needs. Closing the guide is reported from outside through `tell_tutorial_guide_has_closed`,
 * which opens up the cooking. The last step waits for the hearts to go, then saves the hotel and
 * ends the day.
 */
#include <cmath>

#include "framework/globals.hpp"
#include "framework/screen/screen.hpp"
#include "guests/guest/guest.hpp"
#include "guests/hints/hints.hpp"
#include "guests/hints/wish_guide.hpp"
#include "guests/stay/days.hpp"
#include "guests/tutorial/lesson.hpp"
#include "guests/tutorial/tutorial.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "household/eggs/egg_box.hpp"
#include "household/eggs/eggs.hpp"
#include "household/eggs/pan.hpp"
#include "household/kitchen/fridge.hpp"
#include "household/kitchen/stove.hpp"
#include "items/kinds/door.hpp"

namespace {

constexpr int egg_door = 1;

void prepare_eggs(Script& /*script*/) {
    constexpr double kitchen_offset = -2700;
    constexpr int glide_frames = 36;
    for (camera& view : each<camera>()) {
        const double way = kitchen_offset - view.camera_offset_x;
        // Solves a geometric sum for the starting speed. If the speed shrinks by the factor
        // `inertia` each frame, n frames cover v * (1 - inertia^n) / (1 - inertia), and this v
        // makes that equal `way`. With an inertia of 0.9, for example, v would be about a tenth of
        // the way. Starting from the present offset makes the view end at the same place wherever
        // it was.
        view.velocity = way * (1 - camera::inertia) / (1 - std::pow(camera::inertia, glide_frames));
    }
}

void bring_guest_to_kitchen(Script& /*script*/) {
    have_guest_follow(-2100);
    go_to_next_tutorial_step(7);
}

void wish_for_eggs(Script& script) {
    // The 1 is a delay in alarm ticks, not seconds, so the wish is polled almost at once instead
    // of after the default two seconds.
    make_wish(script, {WishType::food, "eggs"}, 1);
    go_to_next_tutorial_step(1);
}

void point_at_hint_button(Script& script) {
    auto* button = the<obj_btn_help_wish>();
    // Until the button is there and fully opaque, this looks again after one second instead of the
    // lesson's usual four.
    if (!button || !at_least(button->alpha, 1)) return ring_in(script, 1);
    button->mt_enable = true;
    help_hand(standard_coords_to_GUI(button->position()), {}, true);
}

void point_at_guides_cross(Script& /*script*/) {
    if (const auto* guide = the<obj_wish_hint_dlg>()) point_at(guide->close_btn);
}

void show_cracking_egg(Script& /*script*/) {
    show_drag(the<obj_item_interact_eggs_pack>(), the<obj_item_interact_pan>(), 1);
}

// The pack and the eggs stop taking touches, so no more can be cracked while the stove is due.
void point_at_stove(Script& /*script*/) {
    set_touch_of_all<obj_item_interact_eggs_pack>(false);
    set_touch_of_all<obj_item_interact_egg>(false);
    point_at(the<obj_item_stove>());
}

void show_serving(Script& /*script*/) {
    set_touch_of_all<obj_item_stove>(false);
    show_drag(the<obj_item_interact_fried_egg>(), the<obj_pers>(), 1, {0, -180});
}

/// This is a new hotel's first save.
void end_day_after_hearts(Script& script) {
    // While hearts remain, the tour sets the alarm to run this step again, so nothing below
    // happens until they are gone.
    if (show_heart_tour(script)) return;
    // The new stage and the timer are set before saving, so that the save holds them. The day ends
    // last.
    set_tutorial_stage(Tutorial::tips);
    global().hotel_data.set("day_timer", 0);
    save_hotel_data_even_in_tutorial();
    for (obj_room_controller& room : each<obj_room_controller>()) room.save_room_even_in_tutorial();
    day_end();
}

// `stage_ftue` indexes this array, so the order must follow `egg_step`. The assertion below
// compares the number of steps, not their order.
constexpr Step egg_steps[]{
    bring_guest_to_kitchen, wish_for_eggs,  point_at_hint_button, point_at_guides_cross, point_at_the<obj_item_fridge>,
    show_cracking_egg,      point_at_stove, show_serving,         end_day_after_hearts,
};
static_assert(std::size(egg_steps) == egg_step::count);

}  // namespace

const Lesson egg_lesson{
    .prepare = prepare_eggs,
    .steps = egg_steps,
    .first_hint = 2,
    .repeat = 4,
    .things = boxes_of<obj_item_fridge, obj_item_interact_eggs_pack, obj_item_interact_egg, obj_item_interact_pan,
                       obj_item_stove, obj_item_interact_fried_egg>,
};

// The step moves on only if the lesson is waiting for the guide to close, but touch is opened at
// any step of this lesson. `have_guest_follow` switched off touch for the room's items, so what
// cooking needs is switched on again here. Of the fridge's doors, just the one with index
// `egg_door` is opened up.
void tell_tutorial_guide_has_closed() {
    if (!in_lesson(Tutorial::eggs)) return;
    if (is_tutorial_at(Tutorial::eggs, egg_step::close_guide)) go_to_next_tutorial_step(1);
    for (obj_item_door& door : each<obj_item_door>()) {
        if (door.index == egg_door && cast<obj_item_fridge>(door.parent)) door.mt_enable = true;
    }
    set_touch_of_all<obj_item_interact_eggs_pack>(true);
    set_touch_of_all<obj_item_stove>(true);
}
