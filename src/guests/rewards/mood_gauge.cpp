/*
 * Draws the mood dial and lets the gauge catch up with the suite's real mood as hearts arrive. A
 * collected heart becomes an obj_mood_heart that flies to the gauge, and the point is added when
 * it gets there, not when it is tapped. That same addition can end a lesson. While collect_mode is
 * on, the gauge also collects the rewards near the finger.
 */
#include "guests/rewards/mood_gauge.hpp"

#include "engine/graphics/draw.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sound.hpp"
#include "guests/hints/hints.hpp"
#include "guests/rewards/pickups.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "items/tutorial_steps.hpp"

namespace {

constexpr double sweep_reach = 50;

/// The first two lessons end when their hearts have been collected.
bool completes_lesson(double mood) {
    // The comparison is exact, so a larger step that jumps over 60 or 70 would not end the lesson.
    return (in_lesson(Tutorial::fish) && mood == 60) || (in_lesson(Tutorial::paint) && mood == 70);
}

}  // namespace

Image heart_skeleton() {
    return loadSprite("sprites/indicator/ui_heart.json", "spr_anim_heart");
}

int mood_level(double mood) {
    // A mood of 100 would give 5, so the clamp keeps it in the last sector.
    return to_int(clamp(mood / 20, 0, 4));
}

void draw_mood_dial(double mood, const Stamp& stamp) {
    Stamp needle = stamp;
    // The needle turns from 90 degrees at no mood to -90 at perfect mood, and half of perfect
    // leaves it at the stamp's own angle.
    needle.angle += mix(90, -90, clamp(mood / perfect_mood, 0, 1));
    draw_image(Image::builtin("spr_mood_scale_base"), stamp);
    draw_image(Image::builtin("spr_mood_scale_arrow"), needle);
    draw_image(Image::builtin("spr_mood_scale_face"), stamp, mood_level(mood));
}

void obj_mood_scale_room::on_create() {
    mt_global = true;
    mood_val = get_room_mood(current_suite());
}

void obj_mood_scale_room::add_heart_mood(Vec2 from, double heart_scale) {
    instance_create<obj_mood_heart>(from + Vec2{0, 75 * heart_scale}, depth - 1, position() + Vec2{0, 62}, heart_scale);
    if (tutorial_over()) return;
    // Each heart sets the alarm to two seconds again, so quick collecting keeps putting it off.
    if (auto* controller = the<obj_scenario_controller>()) controller->alarm[controller->tutorial_alarm] = seconds(2);
    help_hide();
}

void obj_mood_scale_room::add_progress_mood(double amount) {
    // The upper bound is the real mood: with 60 in the suite, a gauge at 60 stays there whatever
    // is added.
    mood_val = clamp(mood_val + amount, 0, get_room_mood(current_suite()));
    if (auto* controller = the<obj_scenario_controller>(); controller && completes_lesson(mood_val)) {
        controller->next_ftue();
    }
}

void obj_mood_scale_room::on_step() {
    if (!collect_mode) return;
    for (Pickup& pickup : each<Pickup>()) {
        if (distance(pickup.middle(), mt_mouse()) < sweep_reach) pickup.collect();
    }
}

void obj_mood_heart::on_create() {
    set_image(heart_skeleton());
    skeleton().play("fly");
    animation_speed = 0;
    scale = both(strt_scl);
}

void obj_mood_heart::on_step() {
    // Tested before the move, so the heart is at the gauge for a frame before it disappears.
    if (at_least(move_counter, 1)) {
        if (auto* gauge = the<obj_mood_scale_room>()) gauge->add_progress_mood();
        snd(snd_task_hearts);
        return destroy_now();
    }
    move_counter += 0.05;
    set_position(mix(start_position, target_, move_counter));
    scale = both(mix(strt_scl, 0.45, move_counter));
}
