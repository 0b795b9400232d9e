/*
 * Shows promotion tiles in the menu, one after another. The control checks by alarm whether a tile
 * may appear and creates it; the tile then plays arrival, idle and departure and destroys itself.
 * Its on_destroy sets the control's alarm again, which keeps the cycle going.
 */
#include "dialogs/online/promotion.hpp"

#include <algorithm>

#include "dialogs/build_settings.hpp"
#include "dialogs/online/links.hpp"
#include "engine/core/system.hpp"
#include "engine/services/services.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/rooms.hpp"

namespace {

constexpr int check_alarm = 1;
// The same number as check_alarm does not clash, because the two belong to different classes.
constexpr int life_alarm = 1;

constexpr std::string_view arrival = "0_action_0";
constexpr std::string_view idle = "0_action_0_";
constexpr std::string_view departure = "0_action_1";

/// Never 0, which would switch an alarm off.
int frames_of(double service_seconds) {
    return std::max(1, to_int(service_seconds * frames_per_second));
}

/// Centres a picture of any size and origin in the tile's frame.
Stamp framed(Image picture) {
    constexpr double side = 90;
    // The longer side becomes 90: a 180 by 120 picture is halved, and with its origin at 0, 0 it
    // is drawn from -45, -30. The 1.0 keeps an empty picture from dividing by zero.
    const double scale = side / std::max({picture.width(), picture.height(), 1.0});
    return {.at = (picture.origin() - picture.size() / 2) * scale, .scale = both(scale)};
}

}  // namespace

void obj_ipromo_control::check_again_in(int frames) {
    alarm[check_alarm] = frames;
}

void obj_ipromo_control::on_create() {
    // On the desktop nothing waits for the service's answer.
    initialize = on_desktop();
    services().promotion->start(0);
}

void obj_ipromo_control::on_room_start() {
    if (in_room(rm_menu)) check_again_in(seconds(1));
}

void obj_ipromo_control::on_service_answer(const Record& answer) {
    if (answer.text("id") != Promotion::answer_id) return;
    initialize = true;
    check_again_in(seconds(2));
}

void obj_ipromo_control::on_alarm(int) {
    // No new check is set here, since the tile sets one when it goes.
    if (the<obj_ipromo>()) return;
    if (!may_promote()) return check_again_in(seconds(5));
    instance_create<obj_ipromo>(room_centre, -11111);
}

bool obj_ipromo_control::may_promote() const {
    return initialize && in_room(rm_menu) && services().device.online && global().ad &&
           (on_desktop() || services().promotion->validate());
}

void obj_ipromo::on_create() {
    picture_ = spr_gear();
    url = build_settings::default_promotion_link;
    // Even a tile with nothing to show passes through on_destroy, so the control tries again after
    // time_pause, 10 seconds by default.
    if (!on_desktop() && !take_promo()) return destroy_now();

    mt_prec = true;
    set_image(Image::builtin("spr_ipromo_obj"));
    // The gear stands for having no picture, and is not attached.
    if (picture_ != spr_gear()) skeleton().attach("picture", picture_, framed(picture_));
    skeleton().play(arrival);
    alarm[life_alarm] = time_life;
}

bool obj_ipromo::take_promo() {
    Promotion& service = *services().promotion;
    if (service.next_promo() == Promotion::no_promo) return false;
    time_life = frames_of(service.life_seconds());
    time_pause = frames_of(service.pause_seconds());
    url = service.link();
    // A promotion without a picture still runs, with the gear kept.
    if (const Image picture = service.make_image()) picture_ = picture;
    return true;
}

void obj_ipromo::on_press() {
    if (services().promotion->is_playing_ads()) {
        prompts().message_async("The promotion service is playing ads, so its link stays closed.");
    } else {
        url_open_wrapper(url);
    }
}

void obj_ipromo::on_alarm(int) {
    skeleton().play(departure);
}

void obj_ipromo::on_animation_end() {
    if (skeleton().is_playing(departure)) return destroy_now();
    // The end of idle changes nothing, so the tile stays until its life alarm starts the
    // departure.
    if (skeleton().is_playing(arrival)) skeleton().play(idle);
}

void obj_ipromo::on_destroy() {
    sprite_safe_delete(picture_);
    if (auto* control = the<obj_ipromo_control>()) control->check_again_in(time_pause);
}
