/*
 * Flies the player through a tapped window by painting over the screen after the ordinary drawing,
 * with the frame as the suite and a saved facade picture in front of it. Each step copies the
 * progress to be shown, checks for arrival and then advances it; on_post_draw turns that progress
 * into positions, scales and fading. The pictures are shared through ZoomPictures and have to be
 * there before a flight into a suite starts. Arriving in the suite moves the next picture up for
 * the way back, while arriving in the street makes the room change.
 */
#include "hotel/floor/window_zoom.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/globals.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/world/view.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/sound/sound.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/widgets/screen_locker.hpp"

namespace {

constexpr double faded = 1.5;
/// How far the facade is enlarged by the end, and how small the suite starts: it is seen whole through a window.
constexpr double fin_spr_scl = room_size.x / suite_window_size.x;
constexpr double strt_surf_scl = 1 / fin_spr_scl;

/// In window pixels.
Vec2 tapped_window_centre(Image facade) {
    const Rect port = graphics().port();
    return facade ? port.corner() + facade.origin() / facade.size() * port.size() : port.centre();
}

void draw_suite(Vec2 window_centre, double progress) {
    const Rect port = graphics().port();
    const double nearness = std::min(progress, 1.0);
    const WithBlend copying(blends::off);
    draw_surface_stretched(graphics().frame(), Rect::centred(mix(window_centre, port.centre(), nearness),
                                                             port.size() * mix(strt_surf_scl, 1, nearness)));
}

void draw_facade(Image facade, double progress) {
    const Rect port = graphics().port();
    const Vec2 unit = port.size() / facade.size();
    const Vec2 goal = port.centre() - Vec2{0, unit.y};
    const Vec2 at = mix(tapped_window_centre(facade), goal, std::min(progress, 1.0));
    // The position stops at progress 1, but the scale gets the full progress, so the facade goes
    // on growing while it fades. Its alpha stays 1 up to progress 1, is 0.5 at 1.25 and 0 at 1.5.
    const Vec2 scale = unit * mix(1, fin_spr_scl, progress);
    // Only what falls in the port is drawn, so that nothing spills onto the bars round it.
    const Rect part = Rect::at(facade.origin() + (port.corner() - at) / scale, port.size() / scale);
    const WithShader blur("shd_blur", {{"blur_lvl", progress}, {"pixel_size", 1 / facade.width()}});
    draw_image_part(facade, part, {.at = port.corner(), .scale = scale, .alpha = clamp((faded - progress) * 2, 0, 1)});
}

}  // namespace

// Inwards the speed rises from 0.015, outwards it falls from 0.08, by 0.002 a step. Either way the
// 1.5 is covered in 32 steps.
obj_menu_transition::obj_menu_transition(Zoom direction)
    : direc(direction),
      trans_count(direction == Zoom::into_suite ? 0 : faded),
      trans_spd(direction == Zoom::into_suite ? 0.015 : 0.08),
      shown_(trans_count) {}

void obj_menu_transition::on_create() {
    persistent = true;
    scr = create_invisible_locker(-15999);
    scr->persistent = true;
    graphics().set_shows_frame(false);
}

void obj_menu_transition::on_destroy() {
    graphics().set_shows_frame(true);
    globals<ZoomPictures>().menu_trans_spr_0.free();
    if (scr) scr->alarm[0] = 3;
}

void obj_menu_transition::on_step() {
    // Taken before the advance, so the first frame inwards shows exactly 0, the value for which
    // on_post_draw uses the still street.
    shown_ = trans_count;
    // The street as it stood is shown only until the flight sets off, and the suite's pictures are unpacked after.
    if (direc == Zoom::into_suite && shown_ > 0) globals<ZoomPictures>().appl_surf_spr.free();
    if (shown_ > 0 && shown_ < 1 && !std::exchange(_sound, true)) {
        // It starts between two rooms, so it belongs to neither's sounds.
        snd(snd_menu_switch_between_game_screens, false, 10, false);
    }
    if (direc == Zoom::into_suite && at_least(shown_, faded)) return arrive_in_suite();
    // The count falls from 2 to 1 on the first step at rest, which still draws the street, and to
    // 0 on the second, which leaves.
    if (direc == Zoom::out_to_menu && at_most(shown_, 0) && --delay == 0) return arrive_in_menu();

    const int direction = static_cast<int>(direc);
    trans_spd += 0.002 * direction;
    trans_count = clamp(trans_count + trans_spd * direction, 0, faded);
}

void obj_menu_transition::arrive_in_suite() {
    // Must come first: on_destroy frees menu_trans_spr_0, which would otherwise be the picture
    // just moved there for the way back.
    destroy_now();
    ZoomPictures& pictures = globals<ZoomPictures>();
    pictures.menu_trans_spr_0 = std::exchange(pictures.menu_trans_spr_1, {});
}

void obj_menu_transition::arrive_in_menu() {
    destroy_now();
    room_goto_ext(rm_menu, Transition::none, true);
}

void obj_menu_transition::on_post_draw() {
    const ZoomPictures& pictures = globals<ZoomPictures>();
    if (direc == Zoom::into_suite && shown_ == 0) {
        return draw_image_stretched(pictures.appl_surf_spr, graphics().port());
    }

    const Image facade = pictures.menu_trans_spr_0;
    if (!facade) draw_rect(graphics().port(), colors::white);
    draw_suite(tapped_window_centre(facade), shown_);
    if (facade) draw_facade(facade, shown_);
}
