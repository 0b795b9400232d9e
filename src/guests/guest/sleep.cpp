/*
 * Lets a guest in bed fall asleep and wakes it again. For each idle in bed do_idle_anim calls
 * rest_in_bed, which either spends one more idle awake or starts the timer that on_step counts
 * down. At each end of the sleep animation wake_if_rested looks whether that timer has run out.
 */
#include <utility>

#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "framework/saves/hotel_state.hpp"
#include "guests/guest/guest.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "hotel/rooms/room_light.hpp"

namespace {

constexpr int sleep_time_def = seconds(60);

bool wishes_for_sleep() {
    const std::optional<Wish> wish = get_room_wish(current_suite());
    return wish && wish->scen_type == WishType::activity && wish->scen_name == "sleep";
}

}  // namespace

bool obj_pers::may_fall_asleep() const {
    // The first idle in bed is spent awake, and after one sleep there is no second.
    if (sleep_delay == 0 || already_slept) return false;
    const obj_room_light* light = each<obj_room_light>().nearest(position());
    return light && light->is_dark() && (!the<obj_wish>() || wishes_for_sleep());
}

void obj_pers::rest_in_bed() {
    if (!may_fall_asleep()) {
        ++sleep_delay;
        return skeleton().play("idle_01");
    }
    sleep_timer = sleep_time_def;
    wake_up = false;
    skeleton().play("sleep");
    set_wish_vis(false);
}

void obj_pers::wake_by_clock() {
    if (!is_asleep()) return;
    wake_up = true;
    sleep_timer = 0;
}

void obj_pers::wake_if_rested() {
    if (is_asleep()) return;
    skeleton().play("idle_01");
    already_slept = true;
    // Reading the flag also clears it, so only the sleep that was cut short goes without its wish.
    if (!std::exchange(wake_up, false)) check_wish(WishType::activity, "sleep");
}

void obj_pers::draw_sleep_gauge() {
    sleep_timer_alpha = clamp(sleep_timer_alpha + (is_asleep() ? 0.1 : -0.1), 0, 1);
    if (!is_asleep()) return;

    // With 15 of the 60 seconds left the sweep is 270 degrees.
    const double sweep = 360 - 360.0 * sleep_timer / sleep_time_def;
    Stamp dial{.at = position() + Vec2{150, -260}, .alpha = sleep_timer_alpha * alpha};
    draw_image(Image::builtin("spr_sleep_timer"), dial);
    {
        const WithShader sector("shd_sectorCutOut",
                                {{"v_center", dial.at}, {"f_start_ang", 0}, {"f_shift_ang", sweep}});
        draw_image(Image::builtin("spr_sleep_timer_full"), dial);
    }
    dial.angle = -sweep;
    draw_image(Image::builtin("spr_sleep_timer_arrow"), dial);
}
