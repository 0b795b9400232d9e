/*
 * Gives the guest its looks and starting place, keeps it idling, and answers the engine's
 * callbacks. The end of an animation moves things on: an idle leads to the next idle, a step makes
 * its sound, a round of sleep checks whether the guest is rested, and the rest, save for the drag,
 * end the running task. On each step the sleep and holding times run down, and a guest with a wish
 * is kept near the view. Strolls form a chain: the event sets an alarm, the alarm queues a walk,
 * and the walk raises the event when it ends.
 */
#include "guests/guest/guest.hpp"

#include <algorithm>
#include <array>

#include "engine/core/random.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/sound/sound.hpp"
#include "framework/upcalls.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "hotel/floor/camera.hpp"
#include "items/depth_layers.hpp"
#include "items/item/item.hpp"

namespace {

constexpr int skins_per_skeleton = 5;
constexpr int report_interval = seconds(10);

constexpr std::array<std::string_view, 5> standing_idles{"idle_01", "idle_1", "idle_2", "idle_4", "idle_5"};
// Both lists matter to on_animation_end: the end of an idle named here leads to the next idle and
// leaves the queue alone. One that is missing would end the running task, so a wait would be cut
// short.
constexpr std::array<std::string_view, 7> other_idles{"idle_3",      "idle_6",    "idle_02",  "idle_03",
                                                      "idle_sit_01", "item_idle", "act_sleep"};

/// Anywhere between the borders but near `x`.
int stroll_target(int x, int left, int right) {
    constexpr int near = 300;
    if (x - near <= left) return dice().integer(x + near, right);
    if (x + near >= right) return dice().integer(left, x - near);
    // The stretch too close to the guest is cut out of the draw and skipped afterwards. Between 0
    // and 2000 with the guest at 1000 the draw ends at 1400: 500 stays 500, while 800 lies past
    // 700 and becomes 1400.
    const int target = dice().integer(left, right - 2 * near);
    return target > x - near ? target + 2 * near : target;
}

int rounded(double value) {
    return to_int(std::round(value));
}

}  // namespace

Image guest_skeleton(int type) {
    return type < skins_per_skeleton ? loadSprite("sprites/characters/hotel_guest_lady.json", "spr_pers_lady")
                                     : loadSprite("sprites/characters/hotel_guest_boy.json", "spr_pers_boy");
}

std::string guest_skin(int type) {
    return "skin_" + std::to_string(type % skins_per_skeleton);
}

void obj_pers::on_create() {
    dress();
    take_start_position();
    depth = floor_depth();
    alarm[report_alarm] = report_interval;
}

void obj_pers::dress() {
    if (in_room(rm_debug_house_loading)) global().debug_pers = guest_of(current_suite());
    // The type is kept in the globals, so a guest created later gets the same one unless that is
    // emptied or set anew.
    if (!global().debug_pers) global().debug_pers = dice().integer(0, guest_type_count - 1);
    type_ = *global().debug_pers;

    set_image(guest_skeleton(type_));
    skeleton().set_skin(guest_skin(type_));
    skeleton().play("idle_01");
    skeleton().set_mix("idle_01", "sleep", 1);
    skeleton().set_mix("sleep", "idle_01", 1);
    skeleton().set_mix("act_sleep", "idle_01", 1);
    skeleton().set_mix("drag", "idle_sit_01", 0.8);
}

/// Just out of sight, on the side of the hotel's middle. In a room that is no suite it stays where it was put.
void obj_pers::take_start_position() {
    r_brdr = room_size.x;
    if (const camera* floor_camera = the<camera>()) {
        // The side with the farther border counts as the suite's. Borders of -2000 and 500 make a
        // left suite, where the guest may walk from -1320 to 100.
        const bool is_left_suite = std::abs(floor_camera->left_bord) > std::abs(floor_camera->right_bord);
        l_brdr = floor_camera->left_bord + (is_left_suite ? 680 : 400);
        r_brdr = floor_camera->right_bord - (is_left_suite ? 400 : 680);
        x = clamp(is_left_suite ? global().view_x_2 + 100 : global().view_x - 100, l_brdr, r_brdr);
    }
    tar_x = x;
}

bool obj_pers::is_woman() const {
    return type_ < skins_per_skeleton;
}

void obj_pers::say(Sound woman, Sound man) const {
    snd(is_woman() ? woman : man);
}

/// Only the first guest has light steps.
Voice obj_pers::play_footsteps() const {
    return snd(type_ == 0 ? snd_character_move_woman : snd_character_move_man);
}

double obj_pers::floor_depth() const {
    return -200 + calculate_depth(calculate_sub_depth(floor_line(), 1.24));
}

/// Not so when it was dropped on a seat that is too high, and sits in front of it.
bool obj_pers::is_on_seat() const {
    // Heights grow downwards. With the floor line at 900 a guest sitting at 920 is on the seat,
    // one at 905 is in front of it.
    return cur_state == Posture::seated && y > floor_line() + 10;
}

bool obj_pers::is_standing_idle() const {
    return array_contains(standing_idles, skeleton().animation());
}

bool obj_pers::is_in_view() const {
    return x >= global().view_x && x <= global().view_x_2;
}

/// A cloud over a guest out of sight would be cut by the window's edge, or float in ahead of her as she walks back.
void obj_pers::set_wish_vis(bool show) {
    // Hiding is done also out of view, which on_step relies on.
    if (show && !is_in_view()) return;
    for (obj_wish& cloud : each<obj_wish>()) {
        if (show) {
            cloud.wish_show(wish_side());
        } else {
            cloud.wish_hide();
        }
    }
}

int obj_pers::wish_side() const {
    return x > global().view_box().centre().x ? -1 : 1;
}

void obj_pers::do_idle_anim() {
    // Has to come before the switch, since rest_in_bed hides the cloud again when the guest falls
    // asleep.
    set_wish_vis(true);
    switch (cur_state) {
    case Posture::standing: return skeleton().play(dice().pick(standing_idles));
    case Posture::seated: return skeleton().play("idle_sit_01");
    case Posture::turned_left: return add_task(Action::turn_back_from_left);
    case Posture::turned_right: return add_task(Action::turn_back_from_right);
    case Posture::holding: return skeleton().play("item_idle");
    case Posture::lying: return rest_in_bed();
    case Posture::carried: return;
    }
}

void obj_pers::do_idle_move() {
    // No stroll with a wish or a full mouth; the event sets the alarm again for a later try.
    if (the<obj_wish>() || ignor) return on_user_event(plan_stroll_event);
    add_move(stroll_target(rounded(x), rounded(l_brdr), rounded(r_brdr)), Queueing::append, plan_stroll_event);
}

void obj_pers::keep_within(double left, double right) {
    if (ignor) return;
    // Far enough behind not to be seen, however it stands.
    constexpr double out_of_sight = 380;
    constexpr double way_in = 50;
    // With a stretch from 150 to 1000 a guest at -400 is brought up to -230 and counts as far,
    // while one at -100 does not.
    const double just_outside = clamp(x, left - out_of_sight, right + out_of_sight);
    const bool is_far = x != just_outside;

    if (is_far && (cur_state == Posture::lying || is_on_seat()) && !is_asleep()) {
        sleep_timer_alpha = 0;
        cur_state = Posture::standing;
        // On a seat tar_x may already have been clamped into the stretch without a walk. Set back
        // to the real place, it fails the check below, and the walk follows.
        tar_x = x;
    }
    if (cur_state == Posture::carried || cur_state == Posture::lying) return;
    // The goal is tested and not the place, so a walk that is already on its way in is not started
    // again at each step.
    if (tar_x >= left && tar_x <= right) return;

    tar_x = clamp(tar_x, left + way_in, right - way_in);
    if (is_far) {
        set_position({just_outside, floor_line()});
        depth = floor_depth();
        // Replacing skips getting up and turning, which nobody would see out there.
        add_move(tar_x, Queueing::replace);
    } else if (!is_on_seat()) {
        add_move(tar_x, Queueing::interrupt);
    }
}

void obj_pers::fade_out() {
    alpha = std::max(0.0, alpha - 0.1);
    if (hold_item_id) hold_item_id->alpha = alpha;
    for (obj_wish& cloud : each<obj_wish>()) cloud.fade_to(alpha);
}

void obj_pers::spawn_hearts(int count, Vec2 from, bool above) {
    add_room_mood(current_suite(), count);
    burst_.start(count, above ? from - Vec2{0, 170} : from, from);
    // From here on_alarm keeps the hearts coming, by setting the alarm to what the burst returns;
    // the coins work in the same way.
    alarm[heart_alarm] = 1;
    if (tutorial_over() && dice().chance(0.3)) {
        burst_.add_coins(count < 5 ? 1 : dice().integer(1, 3));
        alarm[coin_alarm] = 3;
    }
}

void obj_pers::on_alarm(int index) {
    switch (index) {
    case stroll_alarm: do_idle_move(); break;
    case wait_alarm: task_end(); break;
    case heart_alarm: alarm[heart_alarm] = burst_.release_heart(); break;
    case coin_alarm: alarm[coin_alarm] = burst_.release_coin(); break;
    case report_alarm:
        alarm[report_alarm] = report_interval;
        send_event("other", "characters", "characters_info", metrica_pers_name(type_), "10_counter");
        break;
    }
}

void obj_pers::on_key_pressed(Key key) {
    if (key == Key::u) spawn_hearts(100, pointer_in_room(), false);
}

void obj_pers::on_user_event(int event) {
    if (event == plan_stroll_event) alarm[stroll_alarm] = seconds(20);
}

void obj_pers::on_step() {
    if (is_asleep()) --sleep_timer;
    if (pressed) watch_press();
    if (hold_item_id) count_down_hold();
    if (dragged) follow_finger();
    // A guest with a wish follows the view.
    constexpr double margin = 150;
    if (the<obj_wish>()) {
        // This may move the guest, so the view is checked for the cloud only afterwards.
        keep_within(global().view_x + margin, global().view_x_2 - margin);
        if (!is_in_view()) set_wish_vis(false);
    }
    if (to_invis) fade_out();
}

void obj_pers::on_animation_end() {
    const std::string_view ended = skeleton().animation();
    if (is_standing_idle() || array_contains(other_idles, ended)) {
        do_idle_anim();
    } else if (equals_to_oneof(ended, "move", "move1")) {
        play_footsteps();
    } else if (ended.starts_with("item_walk")) {
        play_footsteps().set_pitch(2);
    } else if (ended == "sleep") {
        wake_if_rested();
    } else if (ended != "drag") {
        if (ended == "down") set_wish_vis(true);
        // The meal is settled while its task is still in front, because task_end may start the
        // next one at once.
        if (ended.starts_with("act_eating")) finish_meal(WishType::food);
        if (ended.starts_with("act_drink")) finish_meal(WishType::drink);
        task_end();
    }
}

void obj_pers::on_draw() {
    draw_self();
    draw_sleep_gauge();
}
