/*
 * Draws the time on digital and dial clocks from an hour and a minute that Timepiece reads at
 * intervals and keeps. Subclasses load their signs in init() and place them in onMeDrawed(). The
 * desk clock also rings, as a chain of flights in which each move_end() either starts the next
 * shake or stops the alarm. The cuckoo clock and the wall clock add animations of their own.
 */
#include "household/living/clocks.hpp"

#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/graphics/draw.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sound.hpp"
#include "household/upcalls.hpp"

namespace {

struct DisplayColor {
    std::string_view desk_case;
    std::string_view wall_case;
    Color color;
};

constexpr DisplayColor display_colors[] = {
    {"watch_blue.png", "wall_clock_0.png", {54, 159, 206}},
    {"watch_purple.png", "wall_clock_3.png", {149, 87, 230}},
    {"watch_red.png", "wall_clock_1.png", {219, 57, 75}},
    {"watch_yellow.png", "wall_clock_2.png", {255, 239, 83}},
};

/// The shakes that follow the first one.
constexpr int alarm_repeat_count = 3;
/// How far a shake tilts the clock, in degrees.
constexpr double rotate_off = 15;
/// The colon is lit for so many frames, and then dark for as many.
constexpr int blink_frames = 16;

// The cuckoo clock's. Its pendulum swings on a track of its own.
constexpr std::string_view animation_idle = "idle";
constexpr std::string_view animation_action = "action";
constexpr std::string_view animation_idle_track = "move";

Color display_color(std::string_view sprite) {
    for (const DisplayColor& row : display_colors) {
        // Only the end of the path is compared, so the folder doesn't matter. A case that is not
        // in the table gets white digits.
        if (sprite.ends_with(row.desk_case) || sprite.ends_with(row.wall_case)) return row.color;
    }
    return colors::white;
}

Image load_sign(const std::string& name) {
    return loadSprite("sprites/items/room_elements/watch/" + name + ".png", name);
}

}  // namespace

void Timepiece::on_step() {
    obj_item::on_step();
    // The counter starts at zero, so a new clock reads the time on its first step. Setting it back
    // to zero forces another reading.
    if (steps_since_reading_ == 0) read_time();
    steps_since_reading_ = (steps_since_reading_ + 1) % tick_c;
}

void Timepiece::read_time() {
    const DateTime::Parts now = game_clock().now().parts();
    hour = now.hour;
    mins = now.minute;
}

void Timepiece::load_digits(std::string_view name) {
    for (size_t digit = 0; digit < digits_arr.size(); ++digit) {
        digits_arr[digit] = load_sign(std::string(name) + std::to_string(digit));
    }
    color = display_color(data.sprite());
}

void Timepiece::draw_on_display(Image sign, Vec2 offset) const {
    // Both axes use scale.y because the sign of scale.x may carry the mirroring, which would turn
    // the digits back to front. The offset is rotated too, so that the digits stay on a tilted
    // case.
    draw_image(sign, {position() + rotated(offset * scale.y, angle), both(scale.y), angle, color, alpha});
}

void obj_item_watch_rect::init() {
    Timepiece::init();
    load_digits("number_");
}

void obj_item_watch_rect::read_time() {
    Timepiece::read_time();
    // No two clocks in a suite may disagree.
    for (Timepiece& clock : each<Timepiece>()) clock.read_time_next_step();
}

void obj_item_watch_rect::onTapCallback() {
    is_alarm = true;
    alarm_repeat_count_cur = 0;
    call_alarm();
    wake_sleeping_guest();
}

/// A shake is a flight that goes nowhere, so the clock takes no press while it rings.
void obj_item_watch_rect::call_alarm() {
    chanel_x = chanel_y = move_channel::ring;
    is_need_reset_chanels = true;
    start_move_by_curve(default_speed / 2, position());
    // The sound loops, so a later shake must not start a second one on top of it.
    if (!audio().is_playing(snd_alarm)) snd(snd_alarm, true);
}

void obj_item_watch_rect::move_end() {
    Timepiece::move_end();
    if (!is_alarm) return;
    // The count is compared before it grows: 0, 1 and 2 start another shake, and 3 ends the
    // ringing. With the first shake that makes four.
    if (alarm_repeat_count_cur++ < alarm_repeat_count) return call_alarm();
    is_alarm = false;
    angle = 0;
    audio().stop(snd_alarm);
}

/// Sent to another slot in mid-shake, it would fly along the shake's curve and never get there.
void obj_item_watch_rect::stop_ringing() {
    if (!is_alarm) return;
    // With the count at its limit, move_end() takes the branch that stops the sound and
    // straightens the clock.
    alarm_repeat_count_cur = alarm_repeat_count;
    move_end();
}

void obj_item_watch_rect::callback_OnDragEnd() {
    // This has to come before the base call, which may send the clock off on a real flight.
    stop_ringing();
    Timepiece::callback_OnDragEnd();
}

void obj_item_watch_rect::place_at_load() {
    stop_ringing();
    Timepiece::place_at_load();
}

void obj_item_watch_rect::on_step() {
    Timepiece::on_step();
    // The curve's x value gives the tilt, so 0.5 leans the clock by 7.5 degrees and a negative
    // value leans it the other way.
    if (is_alarm) angle = rotate_off * curve_info.x;
}

void obj_item_watch_rect::onMeDrawed(DrawMode /*mode*/) {
    constexpr std::array<double, 4> columns{-19, -8, 9, 20};
    for (size_t place = 0; const int digit : digits()) {
        // A 1 is shifted 3 to the right. At 11:10 the digits stand at -16, -5, 12 and 20.
        draw_on_display(digits_arr[digit], {columns[place++] + (digit == 1 ? 3 : 0), -2});
    }
}

void DialClock::draw_hand(std::string_view hand, double turns) const {
    // The angle is negative because positive angles turn counterclockwise. A quarter turn becomes
    // -90 degrees.
    draw_image(Image::builtin(hand), {position() + pivot_ * scale, scale, -360 * turns, tint, alpha});
}

void DialClock::onMeDrawed(DrawMode /*mode*/) {
    draw_hand(spr_arr1, mins / 60.0);
    // The minutes carry the hour hand on between hours. At 15:30 it has made 3.5 / 12 of a turn,
    // which is 105 degrees.
    draw_hand(spr_arr2, (hour % 12 + mins / 60.0) / 12);
}

void obj_item_clock_coco::init() {
    DialClock::init();
    skeleton().play(animation_idle);
    skeleton().play(animation_idle_track, 1);
}

void obj_item_clock_coco::onTapCallback() {
    // A tap during the call is ignored, so the cuckoo neither starts over nor sounds twice.
    if (!skeleton().is_playing(animation_idle)) return;
    play_own_sound(snd_cuckoo_clock);
    skeleton().play(animation_action);
}

void obj_item_clock_coco::on_animation_end() {
    if (skeleton().is_playing(animation_action)) skeleton().play(animation_idle);
}

void obj_item_watch_circle::init() {
    Timepiece::init();
    load_digits("clock_number_");
    spr_dots = load_sign("clock_number");
}

void obj_item_watch_circle::on_step() {
    Timepiece::on_step();
    g1 = (g1 + 1) % (2 * blink_frames);
}

void obj_item_watch_circle::onMeDrawed(DrawMode /*mode*/) {
    constexpr std::array<double, 4> columns{-15, 1, 28, 44};
    for (size_t place = 0; const int digit : digits()) draw_on_display(digits_arr[digit], {columns[place++], 1});
    // The counter runs from 0 to 31. The colon is dark from 1 to 16, and lit from 17 to 31 and at
    // 0, which makes 16 frames of each.
    if (g1 == 0 || g1 > blink_frames) draw_on_display(spr_dots, {15, 1});
}
