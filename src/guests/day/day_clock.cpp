/*
 * Runs the day's countdown and draws how much of it has gone, as a bar in a suite and as a scale
 * of the week in the menu. The frames left are kept in the hotel data, where the controller lowers
 * them each step at a pace that depends on the room. Both indicators work out their fill from that
 * one number through day_progress(). In a suite the same countdown also lights the lamps and
 * starts the ticking.
 */
#include "guests/day/day_clock.hpp"

#include <array>

#include "engine/graphics/draw.hpp"
#include "engine/world/instances.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sound.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/upcalls.hpp"
#include "guests/stay/days.hpp"
#include "household/living/lights.hpp"

namespace {

// The width of each day's stretch in the full scale's picture, 305 in all. They differ, so the
// fill has to be summed day by day.
constexpr std::array<double, days_per_week> day_w_arr{44, 44, 43, 42, 42, 43, 47};
constexpr std::array<double, days_per_week> check_x_pos_arr{-119, -75, -33, 10, 52, 94, 136};

/// The frames that are left of today.
double day_timer() {
    return global().hotel_data.number("day_timer");
}

/// From 0 in the morning to 1 at night.
double day_progress() {
    // A day length of 0 counts as a finished day, which also avoids dividing by it. With 1200 of
    // 4800 frames left the result is 0.75.
    return global().day_time > 0 ? clamp(1 - day_timer() / global().day_time, 0, 1) : 1;
}

// How many frames one step takes off the day. The menu runs at a quarter of a suite's pace; the
// tutorial and other rooms stop the clock.
double pace_of_time() {
    if (!tutorial_over()) return 0;
    if (in_room(rm_debug_house_loading)) return 1;
    return in_room(rm_menu) ? 0.25 : 0;
}

Image load_scale_part(std::string_view file, std::string_view name) {
    return loadSprite("menu/week_scale/" + std::string(file) + ".png", name);
}

}  // namespace

void obj_time_controller::on_create() {
    persistent = true;
    update_day_time();
}

void obj_time_controller::on_room_start() {
    if (in_room(rm_debug_house_loading)) light_lamps_at_dusk();
}

void obj_time_controller::on_key_pressed(Key key) {
    const bool editor_uses_key =
        equals_to_oneof(current_room(), rm_editor_objects, rm_editor_object_in_room, rm_room_editor);
    if (key == Key::d && !editor_uses_key) next_day();
}

void obj_time_controller::on_step() {
    // A timer that has run out stops here, so day_end() is called only in the step that reaches 0
    // and not in every step after it.
    if (day_timer() <= 0) return;
    global().hotel_data.set("day_timer", day_timer() - pace_of_time());
    if (in_room(rm_debug_house_loading)) {
        light_lamps_at_dusk();
        tick_before_night();
    }
    if (day_timer() <= 0) day_end();
}

void obj_time_controller::light_lamps_at_dusk() {
    // Dusk is the last quarter of the day: of 4800 frames, it starts when fewer than 1200 are
    // left.
    if (light_turned || day_timer() >= 0.25 * global().day_time) return;
    light_turned = true;
    for (obj_item_lamp_parent& lamp : each<obj_item_lamp_parent>()) {
        if (!lamp.is_on()) lamp.onTapCallback();
    }
}

void obj_time_controller::tick_before_night() {
    if (night_sound || day_timer() >= seconds(20)) return;
    night_sound = true;
    snd(snd_items_clocks, true);
}

void obj_time_indicator_room::on_create() {
    set_image(load_scale_part("pr_bar_2", "time_pr_bar_base"));
}

void obj_time_indicator_room::on_draw_gui() {
    constexpr Vec2 bar{121, 31};
    draw_self();
    // Cuts the full bar off at the right: half a day shows 60.5 of its 121 pixels.
    draw_image_part(load_scale_part("pr_bar_1", "time_pr_bar_full"), {0, 0, bar.x * day_progress(), bar.y},
                    {.at = position() - bar / 2});
    draw_image(load_scale_part("pr_bar_3", "time_pr_bar_moon"), {.at = position() + Vec2{45, 1}});
}

void obj_time_indicator::on_create() {
    set_image(load_scale_part("scale", "week_scale_empty"));
}

void obj_time_indicator::on_draw_gui() {
    // Whole days plus today's part. With cur_day 2 at midday this is 2.5, and the fill below comes
    // to 44 + 44 + 21.5 = 109.5.
    const double days_gone = global().hotel_data.integer("cur_day") + day_progress();
    double filled = 0;
    for (int day = 0; day < days_per_week; ++day) filled += day_w_arr[day] * clamp(days_gone - day, 0, 1);

    draw_self();
    draw_image_part(load_scale_part("scale_full", "week_scale_full"), {0, 0, filled, 15},
                    {.at = position() - Vec2{151, 20}});
    // A tick needs a whole day: 2.5 gives two ticks. Today's own tick appears once day_progress()
    // reaches 1, before cur_day moves on.
    for (int day = 0; day < days_per_week && day + 1 <= days_gone; ++day) {
        draw_image(load_scale_part("check", "week_scale_check"), {.at = position() + Vec2{check_x_pos_arr[day], 13}});
    }
    const std::string day_names = "week_" + global().current_mod;
    draw_image(load_scale_part(day_names, "week_scale/" + day_names), {.at = position() + Vec2{-7, 12}});
    draw_image(load_scale_part("bag", "week_scale_bag"), {.at = position() + Vec2{160, -10}});
}
