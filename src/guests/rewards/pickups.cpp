/*
 * Moves rewards in an arc to their landing place and turns them into mood or coins when they are
 * collected. The shared base handles flight, depth and taps, and the subclasses extend its
 * on_create and on_step, so they have to call those first. The end point is set after creation,
 * since on_create resets it to the starting place. A tap also switches on the gauge's sweep, which
 * calls collect() on others.
 */
#include "guests/rewards/pickups.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "framework/images/loading.hpp"
#include "framework/motion/animation_curve.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sound.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/stay/suites.hpp"
#include "items/depth_layers.hpp"

namespace {

constexpr int lifetime = seconds(40);
constexpr double arc_height = 100;
/// From a heart's origin to its middle, before scaling.
constexpr double heart_height = 180;

}  // namespace

void Pickup::on_create() {
    end_point_ = position();
    // At this speed the flight takes 20 to 25 steps.
    spd = dice().real(0.04, 0.05);
}

void Pickup::on_press() {
    // collect() destroys this pickup, so nothing after it may use its members.
    collect();
    if (auto* gauge = the<obj_mood_scale_room>()) gauge->collect_mode = true;
}

void Pickup::on_step() {
    if (counter < 1) {
        // Capped at exactly 1, which makes the comparison below reliable and lets on_landed run
        // once.
        counter = std::min(1.0, counter + spd);
        set_position(mix(start_position, end_point_, counter));
        // The position is set afresh in each step, so the lift does not add up.
        y -= AnimationCurve(curve_lift).evaluate(0, counter) * arc_height;
        if (counter == 1) on_landed();
    }
    depth = calculate_depth(-158) - y;
}

void obj_heart::on_create() {
    Pickup::on_create();
    set_image(heart_skeleton());
    skeleton().play("fly");
    animation_speed = 2;
    // Has to be chosen here, as set_end_point scales its offset by it.
    scale = both(dice().real(0.2, 0.35));
    snd(snd_heart);
    // During the tutorial hearts do not expire.
    if (tutorial_over()) alarm[expiry_alarm] = lifetime;
}

Vec2 obj_heart::middle() const {
    // At a scale of 0.25 the middle is 45 above the origin.
    return {x, y - heart_height * scale.y};
}

void obj_heart::collect() {
    if (auto* gauge = the<obj_mood_scale_room>()) {
        const Vec2 shown_at = skeleton().bone_position("bone2").value_or(Vec2()) - Vec2{10, heart_height};
        gauge->add_heart_mood(standard_coords_to_GUI(position() + shown_at * scale), scale.x);
    }
    snd(snd_task_hearts);
    destroy_now();
}

/// It shrinks away as it would grow, backwards.
void obj_heart::on_alarm(int /*index*/) {
    skeleton().play("start");
    skeleton().set_frame(32);
    animation_speed = -2;
}

void obj_heart::on_step() {
    Pickup::on_step();
    // The "start" animation doubles as the sign of expiry. From frame 32 at -2 a step it takes
    // about 15 steps, and then the point goes to the gauge without a flying heart.
    if (!skeleton().is_playing("start")) return;
    y -= 5;
    if (skeleton().frame() > 2) return;
    if (auto* gauge = the<obj_mood_scale_room>()) gauge->add_progress_mood();
    destroy_now();
}

void obj_coin::on_create() {
    Pickup::on_create();
    set_image(loadSprite("results/coin.png"));
    // Twice its size, for small fingers.
    hand_set_box = Rect::centred({}, {68, 72});
    alpha = 0;
    pulse_cntr = dice().integer(0, 360);
    snd(snd_coin);
    alarm[expiry_alarm] = lifetime;
}

void obj_coin::collect() {
    add_coins(1);
    auto& flying = instance_create<obj_flying_coin>(standard_coords_to_GUI(bobbing_position()), -15595);
    if (const auto* plate = the<obj_coin_indicator>()) flying.target = plate->coin_position();
    destroy_now();
}

void obj_coin::on_step() {
    Pickup::on_step();
    // The same line fades it in over ten steps and, after expiry, out again.
    alpha = clamp(alpha + (has_expired_ ? -0.1 : 0.1), 0, 1);
    if (has_expired_ && nearly(alpha, 0)) destroy_now();
}

Vec2 obj_coin::bobbing_position() const {
    return {x, y + 10 * std::sin(radians(pulse_cntr))};
}

void obj_coin::on_draw() {
    // A full bob takes 120 draws. It changes only where the coin is drawn, not its y.
    pulse_cntr = (pulse_cntr + 3) % 360;
    draw_self({.at = bobbing_position(), .alpha = alpha});
}
