/*
 * Closes an animated curtain, holds it shut while an interstitial is asked for, and opens it over
 * the menu. The animation stops once, in on_step(), and leave() starts it again after the ad's
 * answer, a refusal or the alarm.
 */
#include "guests/day/end_splash.hpp"

#include "engine/core/math.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/upcalls.hpp"

namespace {

constexpr double closed_frame = 38;
constexpr int interstitial_ended = 1;

}  // namespace

obj_win_end::~obj_win_end() {
    sprite_safe_delete(image());
}

void obj_win_end::on_create() {
    hide_banner();
    // The curtain must outlive the change to the menu, where the rest of its animation plays.
    persistent = true;
    depth = -99999;
    set_image(load_animation("UI/win_end/zastavka.json"));
}

void obj_win_end::on_destroy() {
    recheck_banner();
}

void obj_win_end::on_step() {
    if (has_paused_ || !at_least(skeleton().frame(), closed_frame)) return;
    has_paused_ = true;
    animation_speed = 0;
    // The ad controller may decline to show one, and then never answers.
    alarm[0] = seconds(5);
    if (!request_interstitial(*this, interstitial_ended)) leave();
}

void obj_win_end::on_user_event(int event) {
    if (event == interstitial_ended) leave();
}

void obj_win_end::leave() {
    // Without this the alarm could call leave() again after an answer and change the room twice.
    alarm[0] = Alarm::off;
    forget_interstitial_requester();
    animation_speed = 1;
    room_goto_ext(rm_menu, Transition::fade, true);
}
