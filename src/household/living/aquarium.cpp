/*
 * Two fish tanks share the feeding behaviour of FishTank and report the guest's "fish" wish when
 * its animation ends. The one on a stand can also be carried, and it uses the busy state to keep
 * presses and food away while it moves or has just been fed.
 */
#include "household/living/aquarium.hpp"

#include <utility>

#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sounds.hpp"
#include "household/upcalls.hpp"
#include "items/placement/placement.hpp"
#include "items/tutorial_steps.hpp"

namespace {

using AquariumStand = obj_item_interact_aquarium_test_futniture;

constexpr int frames_busy_after_feeding = 20;

}  // namespace

obj_item_interact_aquarium::obj_item_interact_aquarium() {
    on_anim_end_interact_callback = [this] {
        set_busy(false);
        judge_activity_wish("fish");
    };
}

obj_item_interact_aquarium_test_futniture::obj_item_interact_aquarium_test_futniture() {
    is_ignor_moving = false;
    on_anim_end_interact_callback = [this] {
        // The stand stays busy for 20 more frames, until on_alarm() frees it. The plain tank is
        // free at once.
        alarm[fed_alarm] = frames_busy_after_feeding;
        judge_activity_wish("fish");
    };
}

void AquariumStand::place_at_load() {
    // The first call only sets the flag and a one-frame alarm. Later calls find the flag set and
    // place the stand.
    if (std::exchange(first_alarm, true)) return positionate_v2(*this);
    alarm[placement_alarm] = 1;
}

void AquariumStand::leftPressedEvent() {
    if (is_busy()) return;
    FishTank::leftPressedEvent();
    // The base class decides whether the press picks the stand up. If not, nothing is shed and it
    // does not become busy.
    if (!md) return;
    // Busy, so that food which falls off it does not feed it.
    set_busy(true);
    // A copy is needed, since leaving the holder changes its children. All are detached before any
    // of them is dropped.
    const std::vector<obj_item*> shed = children();
    for (obj_item* item : shed) item->leave_holder();
    for (obj_item* item : shed) item->callback_OnDragEnd();
}

void AquariumStand::callback_OnDragEnd() {
    positionate_v2(*this);
}

void AquariumStand::move_end() {
    FishTank::move_end();
    // Ends the busy state that the press began, once the stand has come to rest.
    set_busy(false);
}

void AquariumStand::on_alarm(int index) {
    FishTank::on_alarm(index);
    if (index == fed_alarm) set_busy(false);
}

void AquariumStand::on_key_pressed(Key key) {
    FishTank::on_key_pressed(key);
    if (key == Key::space) on_item_add();
}

obj_item_interact_fish_food::obj_item_interact_fish_food() : Shaker(snd_fish_feeding) {
    objects_allowed_for_action = {Kind::of<obj_item_interact_aquarium>(), Kind::of<AquariumStand>()};
}

void obj_item_interact_fish_food::_i_am_interact_with_he(obj_item& tank) {
    Shaker::_i_am_interact_with_he(tank);
    if (!in_lesson(Tutorial::fish)) return;
    mt_enable = false;
    set_tutorial_hint_timer(Alarm::off);
    help_hide();
}
