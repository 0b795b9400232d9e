/*
 * Plays the lesson on the wish list: the guest comes to the board, the child opens the list, and
 * then hangs a picture from the tablet on the wall. Some steps show a hand and wait for the child,
 * while others act by themselves and move on after a set time. Between them the list is opened and
 * closed by the code, first to show the wish and later its tick. The step for the drop switches
 * the alarm off, so from there the lesson goes on only when something outside these steps advances
 * it.
 */
#include "framework/screen/screen.hpp"
#include "guests/hints/hints.hpp"
#include "guests/tutorial/lesson.hpp"
#include "guests/wishes/wish_list_dialog.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/tablet/controls.hpp"
#include "hotel/tablet/icon.hpp"
#include "hotel/tablet/tablet.hpp"
#include "household/living/wish_board.hpp"

namespace {

// In room coordinates, so it has to be converted before a hand on the interface can point there.
constexpr Vec2 free_wall{-210, 200};

void prepare_wish_list(Script& /*script*/) {
    for (camera& view : each<camera>()) view.velocity = -70;
}

void bring_guest_to_board(Script& /*script*/) {
    // This also switches off touch for the room's items, which is why the next step switches the
    // board's on again.
    have_guest_follow(guests_place());
    go_to_next_tutorial_step(5);
}

void point_at_board(Script& /*script*/) {
    set_touch_of_all<obj_item_wish_list>(true);
    point_at(the<obj_item_wish_list>());
}

void underline_last_wish(Script& /*script*/) {
    if (const auto* list = the<obj_wish_list_dlg>()) {
        // The line lies 155 from the list's position and reaches 105 to either side, so the hand
        // travels 210.
        const Vec2 middle = list->position() + Vec2{0, 155};
        start_hand_guide({{middle - Vec2{105, 0}, false, seconds(0.3)}, {middle + Vec2{105, 0}, false, seconds(1)}},
                         true);
    }
    // Moves on even when no list is open, so the lesson does not wait for it.
    go_to_next_tutorial_step(3);
}

// Used twice in the steps, after the underlining and after the tick. With no list open it simply
// moves on.
void close_list(Script& /*script*/) {
    for (obj_wish_list_dlg& list : each<obj_wish_list_dlg>()) list.close();
    go_to_next_tutorial_step(1);
}

void point_at_ribbon(Script& /*script*/) {
    const obj_planshet* tablet = decor_tablet();
    if (!tablet || !tablet->lentochka) return;
    // The ribbon takes touches from this step on. Without a tablet or its ribbon the step does
    // nothing and runs again after the usual four seconds.
    tablet->lentochka->mt_enable = true;
    help_hand(tablet->lentochka->position() + Vec2{40, 0}, {}, true);
}

void show_hanging_picture(Script& /*script*/) {
    const obj_planshet* tablet = decor_tablet();
    const Instance* icon = tablet ? tablet->icon(tutorial_decor_entry) : nullptr;
    if (icon) help_hand(icon->position(), {standard_coords_to_GUI(free_wall)}, true);
}

void wait_for_drop(Script& script) {
    // `run_tutorial_step` has just set the repeat alarm, and this cancels it, so the step does not
    // run again while the child is dragging.
    script.alarm[Script::tutorial_alarm] = Alarm::off;
}

void show_list_again(Script& /*script*/) {
    open_wish_list();
    go_to_next_tutorial_step(1.5);
}

/// The list shows its ticks from the next step on.
void tick_wish_off(Script& /*script*/) {
    go_to_next_tutorial_step(1.5);
}

void show_list_hearts(Script& script) {
    // With no hearts left, the next step follows after a single frame.
    if (!show_heart_tour(script)) go_to_next_tutorial_step(1.0 / frames_per_second);
}

Boxes board_and_free_wall() {
    Boxes boxes = boxes_of<obj_item_wish_list>();
    // A box without size: it asks for just this point to be kept in view.
    boxes.push_back(Rect::centred(free_wall, {}));
    return boxes;
}

void end_lesson(Script& script) {
    script.next_ftue();
}

// Indexed by `stage_ftue` in the order of `list_step`. A new step needs its place in both, as the
// assertion checks the count alone.
constexpr Step wish_list_steps[]{
    bring_guest_to_board, point_at_board,  underline_last_wish, close_list, point_at_ribbon,  show_hanging_picture,
    wait_for_drop,        show_list_again, tick_wish_off,       close_list, show_list_hearts, end_lesson,
};
static_assert(std::size(wish_list_steps) == list_step::count);

}  // namespace

const Lesson wish_list_lesson{
    .prepare = prepare_wish_list,
    .steps = wish_list_steps,
    .first_hint = 2,
    .repeat = 4,
    .things = board_and_free_wall,
};
