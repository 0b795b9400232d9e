/*
 * Answers questions and passes on requests about the guest, the coin counter, the wishes and the
 * tutorial. Apart from set_wish_mark_ticked(), which is handed its mark, the functions look up
 * their instances at the moment of the call and keep nothing between calls. If the instance is not
 * there, a question gets false, -1 or an empty list, and a request does nothing.
 */
#include "framework/screen/screen.hpp"
#include "guests/day/day_clock.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/wishes/decorating_wishes.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "guests/wishes/wish_list_dialog.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/tablet/controls.hpp"
#include "hotel/upcalls.hpp"
#include "household/upcalls.hpp"
#include "items/upcalls.hpp"

// What earlier subsystems ask of the guest, the coin counter and the scenario controller.

namespace {

// The common way to the scenario controller for the three judge functions below. A color of -1
// means that the deed has none.
void judge(WishType type, std::string_view name, int color = -1) {
    if (auto* controller = the<obj_scenario_controller>()) controller->check_scen(type, name, color);
}

}  // namespace

// Gathers the boxes of the controls that stand over a suite, all in one coordinate system. A new
// kind of control has to be added to the loops below to be counted.
std::vector<Rect> fixed_control_boxes() {
    std::vector<Rect> boxes;
    const auto add = [&](const Instance& control) {
        // A control that is hidden or fully transparent takes up no room.
        if (!control.visible || control.alpha <= 0) return;
        const Rect box = control.box();
        if (!control.is_on_interface()) return boxes.push_back(box);
        const Vec2 corner = GUI_to_standard_coords(box.corner());
        // Both corners are converted and the size is their difference, so it comes out right even
        // where the two systems differ in scale.
        boxes.push_back(Rect::at(corner, GUI_to_standard_coords({box.right, box.bottom}) - corner));
    };
    for (const Instance& control : each<obj_planshet_lentochka>()) add(control);
    for (const Instance& control : each<obj_btn_home>()) add(control);
    for (const Instance& control : each<obj_btn_change_cam_mode>()) add(control);
    for (const Instance& control : each<obj_coin_indicator>()) add(control);
    for (const Instance& control : each<obj_time_indicator_room>()) add(control);
    for (const Instance& control : each<obj_mood_scale_room>()) add(control);
    return boxes;
}

bool is_guest_touched() {
    const obj_pers* guest = the<obj_pers>();
    return guest && guest->is_touched();
}

bool is_guest_carried() {
    const obj_pers* guest = the<obj_pers>();
    return guest && guest->cur_state == Posture::carried;
}

bool guest_has_tasks() {
    const obj_pers* guest = the<obj_pers>();
    return guest && !guest->tasks.empty();
}

bool give_item_to_guest(obj_item& item) {
    obj_pers* guest = the<obj_pers>();
    // False both when there is no guest and when the guest does not take the item.
    return guest && guest->give_item(item);
}

void spawn_hearts_at(int count, Vec2 at) {
    for (obj_pers& guest : each<obj_pers>()) guest.spawn_hearts(count, at, false);
}

void fade_out_guests() {
    for (obj_pers& guest : each<obj_pers>()) guest.to_invis = true;
}

void blink_coin_plate() {
    for (obj_coin_indicator& counter : each<obj_coin_indicator>()) counter.blink();
}

void move_coin_plate(Vec2 offset) {
    for (obj_coin_indicator& counter : each<obj_coin_indicator>()) counter.move_to(offset);
}

int wished_paint_color() {
    const auto* controller = the<obj_scenario_controller>();
    // Without an active wish the result is -1, the same value that judge() uses for no colour.
    return controller && controller->active_wish ? controller->active_wish->scen_param : -1;
}

void change_guest_wish() {
    if (auto* controller = the<obj_scenario_controller>()) controller->change_wish();
}

void judge_activity_wish(std::string_view activity) {
    judge(WishType::activity, activity);
}

void judge_skin_wish(std::string_view sprite_path) {
    // The controller is given a sprite name, so the caller's path is turned into one first.
    judge(WishType::skin, get_spr_name(sprite_path));
}

void judge_paint_wish(std::string_view paint_set, int color) {
    judge(WishType::paint, paint_set, color);
}

int tutorial_step() {
    const auto* controller = the<obj_scenario_controller>();
    return controller ? controller->stage_ftue : -1;
}

void set_tutorial_step(int step) {
    if (auto* controller = the<obj_scenario_controller>()) controller->stage_ftue = step;
}

void set_tutorial_hint_timer(int frames) {
    // The timer is an alarm of the controller, so without a controller the request is lost and
    // is_tutorial_hint_timer_set() stays false.
    if (auto* controller = the<obj_scenario_controller>()) controller->alarm[controller->tutorial_alarm] = frames;
}

bool is_tutorial_hint_timer_set() {
    const auto* controller = the<obj_scenario_controller>();
    return controller && controller->alarm[controller->tutorial_alarm].is_set();
}

void wake_sleeping_guest() {
    for (obj_pers& guest : each<obj_pers>()) guest.wake_by_clock();
}

bool set_wish_mark_ticked(Instance& mark, bool ticked) {
    // An instance of another kind gives null here, and the answer is false with nothing changed.
    auto* tick = mark.as<obj_wish_list_mark>();
    return tick && tick->set_ticked(ticked);
}
