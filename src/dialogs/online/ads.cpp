/*
 * Drives the ad service and turns its answers into alarms, sound changes and counts. Requests go
 * out through ads(), and what became of them comes back later in on_service_answer, which passes
 * it on by type. Interstitials hang on two flags, int_load for a loaded one and time_inter for a
 * finished cool-down, with alarms that load, retry and cool down. The free functions at the end
 * look the controller up on each call and do nothing without one.
 */
#include "dialogs/online/ads.hpp"

#include "dialogs/analytics/session.hpp"
#include "dialogs/build_settings.hpp"
#include "dialogs/online/remote_values.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/system.hpp"
#include "engine/services/services.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/screen/screen.hpp"
#include "framework/upcalls.hpp"
#include "items/rewards.hpp"

namespace {

// These alarms can run side by side, so each needs a number of its own.
enum AdAlarm {
    add_banner_alarm = 1,
    place_banner_alarm = 3,
    load_interstitial_alarm = 5,
    /// A first launch shows no interstitial while it runs.
    first_inter_timeout = 6,
    /// Brings the sound back if the service never says that its interstitial is over.
    silence_alarm = 7,
    cool_down_alarm = 10,
};

// Counted in steps. The counter starts at 58, so the service is first asked on step 967 and then
// once every 1024 steps.
constexpr int poll_period = 1024;
constexpr int load_delay = seconds(2);
constexpr int retry_delay = seconds(15);
// Covers the gap between asking for an interstitial and hearing that it shows; from that answer
// on, longest_interstitial applies.
constexpr int longest_wait_for_show = seconds(5);
constexpr int longest_interstitial = seconds(60);

Ads& ads() {
    return *services().ads;
}

/// Ads are not counted before the launch itself is.
void count(void (obj_metrica_controller::*moment)()) {
    if (auto* metrica = the<obj_metrica_controller>()) (metrica->*moment)();
}

// A load that fails while the device is offline is left out of the count.
void count_no_fill(std::string_view kind) {
    if (global().is_network_connected && the<obj_metrica_controller>()) obj_metrica_controller::no_fill(kind);
}

}  // namespace

void mediation::on_create() {
    persistent = true;
    ads().start(current_system() == System::ios ? build_settings::ios_ad_account : build_settings::ad_account);
    banner_ = Rect::at({}, ads().banner_size());
    alarm[add_banner_alarm] = seconds(5);
    alarm[load_interstitial_alarm] = seconds(30);
    // Set in the first launch only. While it runs, is_interstitial_allowed says no even if the
    // remote value permits ads.
    if (global().run_count == 1) alarm[first_inter_timeout] = seconds(300);
}

void mediation::on_service_answer(const Record& answer) {
    if (answer.text("id") != Ads::answer_id) return;
    const std::string type = answer.text("type");
    const std::string action = answer.text("action");
    const bool success = answer.number("sta") == 1;
    if (type == "inter") hear_of_interstitial(action, success);
    if (type == "reward") hear_of_video(action, success);
    if (type == "banner") hear_of_banner(action, success);
}

void mediation::on_alarm(int index) {
    switch (index) {
    case add_banner_alarm: return ads().add_banner();
    case place_banner_alarm: return place_banner();
    case first_inter_timeout: return sd("First inter timeout ends");
    case silence_alarm: return audio().resume_all();
    case cool_down_alarm: time_inter = true; return;
    case load_interstitial_alarm:
        // An interstitial can still be loaded when this alarm rings, for instance after a failed
        // show, and then no second one is asked for.
        if (!int_load) ads().load_interstitial();
    }
}

void mediation::on_step() {
    if (poll_counter_ == 0) global().is_has_reward_video = ads().is_rewarded_video_ready();
    poll_counter_ = (poll_counter_ + 1) % poll_period;
}

// Interstitials

bool mediation::is_interstitial_allowed() const {
    const auto* remote = the<obj_remote_vars>();
    // From the second launch on, the remote value has no say. In the first, a missing
    // obj_remote_vars counts as a no.
    if (global().run_count < 2 && !(remote && remote->ad_first_ses)) return false;
    return global().ad && time_inter && !alarm[first_inter_timeout].is_set();
}

// More than a question: with nothing loaded it restarts the two-second load alarm, so calling it
// again and again within that time keeps putting the load off. A loaded interstitial still gives
// false during the cool-down.
bool mediation::prepare_interstitial() {
    if (!int_load) alarm[load_interstitial_alarm] = load_delay;
    return int_load && time_inter;
}

void mediation::request_interstitial() {
    if (!is_interstitial_allowed() || !prepare_interstitial()) return;
    audio().pause_all();
    // Restores the sound after 5 seconds if no answer comes. A successful show stretches the wait
    // to 60 seconds, and end_interstitial switches the alarm off.
    alarm[silence_alarm] = longest_wait_for_show;
    count(&obj_metrica_controller::before_inter);
    ads().show_interstitial();
}

void mediation::hear_of_interstitial(std::string_view action, bool success) {
    if (action == "load") {
        int_load = success;
        if (success) return;
        count_no_fill("inter");
        alarm[load_interstitial_alarm] = retry_delay;
    } else if (action == "show" && success) {
        alarm[silence_alarm] = longest_interstitial;
    } else if (action == "show") {
        // For the requester and the sound, a failed show ends like a closed one. It leaves
        // int_load and time_inter as they are, so the next request can use the same interstitial.
        end_interstitial();
    } else if (action == "close" && success) {
        end_interstitial();
        // Only a successful close uses the interstitial up. The alarms that end_interstitial has
        // just set then load the next one after 2 seconds and raise time_inter again after 30.
        time_inter = int_load = false;
    }
}

void mediation::end_interstitial() {
    if (Instance* requester = cb_obj) {
        // Switched off before the event is sent, so that the requester does not move on twice.
        requester->alarm[0] = Alarm::off;
        requester->on_user_event(cb_ev);
    }
    // Cleared so that a later interstitial does not call the same requester again.
    cb_obj = nullptr;
    audio().resume_all();
    alarm[silence_alarm] = Alarm::off;
    alarm[load_interstitial_alarm] = load_delay;
    alarm[cool_down_alarm] = seconds(30);
    count(&obj_metrica_controller::after_inter);
}

// Rewarded videos

void mediation::request_rewarded_video() {
    if (!ads().is_rewarded_video_ready()) return;
    count(&obj_metrica_controller::before_reward);
    ads().show_rewarded_video();
}

void mediation::hear_of_video(std::string_view action, bool success) {
    if (action == "load") {
        sd(success ? "reward load = 1" : "reward load = 0");
        if (!success) count_no_fill("reward");
    } else if (action == "show") {
        sd("reward show");
    } else if (action == "close") {
        sd("reward close");
        count(&obj_metrica_controller::after_reward);
    } else if (action == "congrat") {
        // The reward hangs on this answer and not on "close", so a video that closes without it
        // pays nothing.
        sd("reward congrat");
        deliver_video_reward();
    }
}

// The banner

void mediation::set_banner_visible(bool shown) {
    sd(shown ? "SET BANNER VIS 1" : "SET BANNER VIS 0");
    ads().set_banner_visible(shown);
}

void mediation::recheck_banner() {
    // Placing waits for the next step, and calls made before then fold into one because they set
    // the same alarm.
    alarm[place_banner_alarm] = 1;
}

void mediation::hear_of_banner(std::string_view action, bool success) {
    if (action != "load") return;
    if (success) {
        alarm[place_banner_alarm] = 10;
    } else {
        alarm[add_banner_alarm] = retry_delay;
    }
}

void mediation::place_banner() {
    if (!global().ad) return;
    if (!ads().has_banner()) {
        // A retry that is already waiting keeps its delay. Once the banner has loaded,
        // hear_of_banner leads back here.
        if (!alarm[add_banner_alarm].is_set()) alarm[add_banner_alarm] = 1;
    } else if (in_room(rm_menu)) {
        ads().set_banner_position(1, 5);
        // The glow needs the banner's place in pixels, which is the bottom right corner: on a 1280
        // by 720 display, a 320 by 50 banner starts at 960, 670.
        banner_ = Rect::at(Vec2{display_w(), display_h()} - banner_.size(), banner_.size());
        set_banner_visible(true);
    }
}

void mediation::on_room_end() {
    if (!in_room(rm_free_res)) set_banner_visible(false);
}

void mediation::on_draw_gui() {
    if (ads().is_banner_on_display()) glow_.draw(banner_);
}

// For the earlier subsystems

void request_interstitial() {
    if (auto* controller = the<mediation>()) controller->request_interstitial();
}

// The requester is kept only when one is loaded and the cool-down is over. The member function
// still applies the first-launch rule and the ad switch, so true is not a promise that an
// interstitial appears.
bool request_interstitial(Instance& requester, int event) {
    auto* controller = the<mediation>();
    if (!controller || !controller->prepare_interstitial()) return false;
    controller->request_interstitial();
    controller->cb_obj = requester;
    controller->cb_ev = event;
    return true;
}

void forget_interstitial_requester() {
    if (auto* controller = the<mediation>()) controller->cb_obj = nullptr;
}

void hide_banner() {
    if (auto* controller = the<mediation>()) controller->set_banner_visible(false);
}

void recheck_banner() {
    if (auto* controller = the<mediation>()) controller->recheck_banner();
}
