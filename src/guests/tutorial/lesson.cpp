/*
 * Holds what the lessons share: setting the tutorial's alarm, voicing a wish, showing hands and
 * bringing the guest into place. `run_tutorial_step` sets the repeat alarm before it calls a step,
 * so a `ring_in` made within a step replaces that time.
 */
#include "guests/tutorial/lesson.hpp"

#include <algorithm>

#include "framework/globals.hpp"
#include "framework/screen/screen.hpp"
#include "guests/guest/guest.hpp"
#include "guests/hints/hints.hpp"
#include "guests/rewards/pickups.hpp"
#include "items/item/item.hpp"

void ring_in(Script& script, double time) {
    script.alarm[Script::tutorial_alarm] = seconds(time);
}

void make_wish(Script& script, const Wish& wish, int delay) {
    set_room_wish(current_suite(), wish);
    script.alarm[Script::poll_alarm] = delay;
}

void point_at(const Instance* target) {
    if (target) help_hand(target->position(), {}, target->is_on_interface());
}

void show_drag(const Instance* from, const Instance* onto, double time, Vec2 offset) {
    if (!from || !onto) return;
    // The start is listed twice, so the hand rests there before it moves on to the target.
    start_hand_guide({
        {from->position(), true, seconds(0.5)},
        {from->position(), true, seconds(1)},
        {onto->position() + offset, false, static_cast<double>(seconds(time))},
    });
}

bool show_heart_tour(Script& script) {
    std::vector<Vec2> hearts;
    for (const obj_heart& heart : each<obj_heart>()) hearts.push_back(standard_coords_to_GUI({heart.x, heart.y - 30}));
    if (hearts.empty()) return false;

    // The last heart becomes the start and leaves the list, so the path does not visit it twice.
    const Vec2 first = hearts.back();
    hearts.pop_back();
    help_hand(first, hearts, true);
    ring_in(script, 6);
    return true;
}

double guests_place() {
    // A right edge at 1280 gives 1060. From 1330 on, the result stays at 1110.
    return std::min(global().view_x_2 - 220, 1110.0);
}

void walk_guest_into_place() {
    for (obj_pers& guest : each<obj_pers>()) guest.add_move(guests_place());
}

void have_guest_follow(double x) {
    set_touch_of_all<obj_item>(false);
    for (obj_pers& guest : each<obj_pers>()) {
        // The target is moved along with the guest, so no earlier one pulls her elsewhere before
        // the new move.
        guest.tar_x = guest.x = global().view_x_2 + 100;
        guest.add_move(x);
    }
}
