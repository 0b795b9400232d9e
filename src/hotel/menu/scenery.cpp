/*
 * Provides what surrounds the hotel: a background that lasts from room to room, drifting clouds,
 * trees and a sky that turns to pass a day. The clouds are shared state that the menu moves and
 * draws. The sky rests at noon until a change is asked for, then locks the screen, turns full
 * circle and releases it, with its drawing and the darkening of the screen both following the one
 * angle.
 */
#include "hotel/menu/scenery.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.hpp"
#include "engine/graphics/draw.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/sound/sound.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/upcalls.hpp"
#include "framework/widgets/button.hpp"
#include "framework/widgets/screen_locker.hpp"

namespace {

// The sky's angles.
constexpr double noon = 180;
constexpr double midnight = 360;
// A full turn after noon, so the sky looks the same at both and can be set back without a jump.
constexpr double next_noon = 540;

}  // namespace

void draw_across_view(Image picture, Vec2 centre) {
    if (!picture) return;
    // Counts the copies needed on each side of the middle one. A picture 1024 wide gives 0 for a
    // view of 1024 and 1 for a view of 1500. Odd copies are mirrored, so that neighbouring edges
    // match.
    const int each_way = to_int(std::ceil(global().game_width / picture.width() / 2 - 0.5));
    for (int copy = -each_way; copy <= each_way; ++copy) {
        draw_image(picture, {.at = centre + Vec2{copy * picture.width(), 0}, .scale = {copy % 2 ? -1.0 : 1.0, 1}});
    }
}

void obj_bg::on_create() {
    persistent = true;
    track_back_key = true;
    depth = 2;
    set_position(room_centre);
}

void obj_bg::on_room_start() {
    if (in_room(rm_menu)) set_image(loadSprite("background/bg_menu.png", "spr_bg_menu"));
}

void obj_bg::on_back_key() {
    const bool is_button_bouncing =
        each<obj_btn>().first_where([](const obj_btn& button) { return button.btn_frozen; });
    // The key is ignored while a button is still frozen or a popup is open, so the exit question
    // does not come on top of either.
    if (in_room(rm_menu) && !is_button_bouncing && !is_popup_open()) open_popup("exit");
}

void obj_bg::on_draw() {
    draw_across_view(image(), position());
}

Clouds::Clouds() : clouds(dice().integer(4, 10)) {
    // One wind is picked for all the clouds; they differ in speed but drift the same way.
    const int wind = dice().pick({-1, 1});
    for (Cloud& cloud : clouds) {
        cloud = {.at = {10.0 * dice().integer(-20, 123), 1.0 * dice().integer(0, 100)},
                 .spd = dice().real(1, 2) * wind,
                 .spr = dice().integer(0, 1),
                 .scl = dice().pick({-1.0, 1.0})};
    }
}

void Clouds::drift() {
    // A very wide view pushes both ends outwards, so that no cloud is seen to jump.
    const double left = std::min(-400.0, global().view_x - 200);
    const double right = std::max(1400.0, global().view_x_2 + 200);
    for (Cloud& cloud : clouds) {
        cloud.at.x += cloud.spd;
        // Moving by the whole span keeps the overshoot: with ends at -400 and 1400, a cloud at
        // -401 reappears at 1399.
        if (cloud.at.x < left) cloud.at.x += right - left;
        if (cloud.at.x > right) cloud.at.x -= right - left;
    }
}

void Clouds::draw() const {
    const Image c_spr_arr[] = {loadSprite("menu/cloud_0.png", "spr_menu_cloud_0"),
                               loadSprite("menu/cloud_1.png", "spr_menu_cloud_1")};
    for (const Cloud& cloud : clouds) draw_image(c_spr_arr[cloud.spr], {.at = cloud.at, .scale = {cloud.scl, 1}});
}

void obj_menu_night_sky::on_create() {
    set_image(loadSprite("menu/night_sky.png"));
    // The origin at the middle of the lower edge makes the half disc turn about its centre. That
    // also makes its height the radius used for the scale below: a corner 900 away and a height of
    // 600 give 1.5.
    image().set_origin({image().width() / 2, image().height()});
    spr_sun = loadSprite("menu/sun.png");
    angle = noon;
    // The night is a half disc, which has to reach the corners of the widest view.
    scale = both(std::max(1.0, distance(position(), global().view_box().corner()) / image().height()));
    if (std::exchange(global().show_first_day_change, false)) change_day();
}

bool obj_menu_night_sky::is_changing() const {
    // The lock alone counts as changing, since change_day() leaves the angle at noon and on_step()
    // needs this to be true to begin turning.
    return scr_lock || angle != noon;
}

void obj_menu_night_sky::change_day() {
    if (is_changing()) return;
    scr_lock = create_invisible_locker();
    snd(snd_day_change);
}

void obj_menu_night_sky::on_key_pressed(Key key) {
    if (key == Key::space) change_day();
}

void obj_menu_night_sky::on_step() {
    if (!is_changing()) return;
    // The turn takes 120 steps. Midnight is met exactly at the 60th, so the request is made once
    // in each change.
    angle += 3;
    if (nearly(angle, midnight)) request_interstitial();
    if (angle < next_noon) return;
    angle = noon;
    instance_destroy(scr_lock);
}

void obj_menu_night_sky::on_draw() {
    // At rest the night hangs out of sight behind the street.
    if (is_changing()) draw_self();
    // At noon this is 170, which puts the sun above the pivot and slightly off the vertical; at
    // midnight it is 350, and the sun is below.
    const double sun_angle = angle - 10;
    draw_image(spr_sun, {.at = position() + rotated({0, 625}, sun_angle), .angle = sun_angle});
}

void obj_menu_night_sky::on_draw_gui() {
    if (is_changing()) {
        // Half the angle gives one smooth swell: the alpha is 0 at 180, 0.3 at 360 and 0 again at
        // 540.
        draw_rect(Rect::at({}, global().game_size()), colors::black, -std::cos(radians(angle / 2)) * 0.3);
    }
}

void obj_menu_trees::on_create() {
    set_image(loadSprite("menu/trees.png", "spr_menu_trees"));
}
