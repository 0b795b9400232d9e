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
/// The design area's width is seen through a window.
constexpr double magnification = room_size.x / suite_window_size.x;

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
                                                             port.size() * mix(1 / magnification, 1, nearness)));
}

void draw_facade(Image facade, double progress) {
    const Rect port = graphics().port();
    const Vec2 unit = port.size() / facade.size();
    const Vec2 goal = port.centre() - Vec2{0, unit.y};
    const Vec2 at = mix(tapped_window_centre(facade), goal, std::min(progress, 1.0));
    const Vec2 scale = unit * mix(1, magnification, progress);
    // Only what falls in the port is drawn, so that nothing spills onto the bars round it.
    const Rect part = Rect::at(facade.origin() + (port.corner() - at) / scale, port.size() / scale);
    const WithShader blur("shd_blur", {{"blur_lvl", progress}, {"pixel_size", 1 / facade.width()}});
    draw_image_part(facade, part, {.at = port.corner(), .scale = scale, .alpha = clamp((faded - progress) * 2, 0, 1)});
}

}  // namespace

obj_menu_transition::obj_menu_transition(Zoom direction)
    : direc_(direction),
      trans_count_(direction == Zoom::into_suite ? 0 : faded),
      trans_spd_(direction == Zoom::into_suite ? 0.015 : 0.08),
      shown_(trans_count_) {}

void obj_menu_transition::on_create() {
    persistent = true;
    scr_ = create_invisible_locker(-15999);
    scr_->persistent = true;
    graphics().set_shows_frame(false);
}

void obj_menu_transition::on_destroy() {
    graphics().set_shows_frame(true);
    globals<ZoomPictures>().menu_trans_spr_0.free();
    if (scr_) scr_->alarm[0] = 3;
}

void obj_menu_transition::on_step() {
    shown_ = trans_count_;
    if (shown_ > 0 && shown_ < 1 && !std::exchange(has_sounded_, true)) {
        // It starts between two rooms, so it belongs to neither's sounds.
        snd(snd_menu_switch_between_game_screens, false, 10, false);
    }
    if (direc_ == Zoom::into_suite && at_least(shown_, faded)) return arrive_in_suite();
    if (direc_ == Zoom::out_to_menu && at_most(shown_, 0) && --delay_ == 0) return arrive_in_menu();

    const int direction = static_cast<int>(direc_);
    trans_spd_ += 0.002 * direction;
    trans_count_ = clamp(trans_count_ + trans_spd_ * direction, 0, faded);
}

void obj_menu_transition::arrive_in_suite() {
    destroy_now();
    ZoomPictures& pictures = globals<ZoomPictures>();
    pictures.appl_surf_spr.free();
    pictures.menu_trans_spr_0 = std::exchange(pictures.menu_trans_spr_1, {});
}

void obj_menu_transition::arrive_in_menu() {
    destroy_now();
    room_goto_ext(rm_menu, Transition::none, true);
}

void obj_menu_transition::on_post_draw() {
    const ZoomPictures& pictures = globals<ZoomPictures>();
    if (direc_ == Zoom::into_suite && shown_ == 0)
        return draw_image_stretched(pictures.appl_surf_spr, graphics().port());

    const Image facade = pictures.menu_trans_spr_0;
    if (!facade) draw_rect(graphics().port(), colors::white);
    draw_suite(tapped_window_centre(facade), shown_);
    if (facade) draw_facade(facade, shown_);
}
