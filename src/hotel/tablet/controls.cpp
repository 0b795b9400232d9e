/*
 * Runs the tablet's ribbon, its return indicator and its accept and close buttons. The ribbon
 * opens the tablet through `papa` when pressed, and on a signal it bounces out with a small plate
 * that slides beside it until the signal is undone. Accept and close both end in the tablet's
 * close call, and the presses are held to the tutorial's current step so that a lesson cannot be
 * skipped or left halfway.
 */
#include "hotel/tablet/controls.hpp"

#include "engine/graphics/draw.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sound.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/tutorial_steps.hpp"

namespace {

constexpr double signal_speed = 25;
/// How far the ribbon's plate moves out.
constexpr double podloshka_offset = 55;

// During the tutorial the catalogue opens in the wish list lesson alone, and there either with no
// step running (a negative step) or at the step that asks for it.
bool tutorial_allows_catalogue() {
    if (tutorial_over()) return true;
    const bool has_teacher = tutorial_step() >= 0;
    return in_lesson(Tutorial::wish_list) && (!has_teacher || tutorial_step() == list_step::open_tablet);
}

/// Arrives, springs back by a tenth of the way, and arrives again.
Path bounce(Vec2 from, Vec2 rest, Vec2 to, double slow, double fast) {
    // From 0 to a target of 75 the stops are 0, 75, 67.5 and 75. Passing the current position as
    // `from` lets a movement be broken off without a jump.
    return {{from, slow}, {to, fast}, {mix(rest, to, 0.9), slow}, {to, fast}};
}

}  // namespace

void obj_planshet_lentochka::on_create() {
    mt_gui = true;
    // Touches stay off until a path ends with `turnonafterpath` set.
    mt_enable = false;
    set_image(loadSprite("painting/spr_lent.png", "spr_lent"));
}

void obj_planshet_lentochka::on_press() {
    if (!papa || !tutorial_allows_catalogue() || is_any_item_touched() || is_guest_touched()) return;
    snd(fx_button);
    cleanAvailableButtons();
    papa->open_path();
    // Opening the tablet drops the plate at once, without its slide back.
    plate_.reset();
    if (in_lesson(Tutorial::wish_list)) go_to_tutorial_step(list_step::lift_icon, 3);
}

void obj_planshet_lentochka::on_path_end() {
    // The flag is used up here, so later path ends, such as those of the signal bounces, do not
    // switch touches on again.
    if (std::exchange(turnonafterpath, false)) mt_enable = true;
}

void obj_planshet_lentochka::do_signal() {
    // A signal during a movement is ignored altogether, and no plate appears for it.
    if (path_run) return;
    x = start_position.x;
    follow_path(bounce(start_position, start_position, start_position + Vec2{75, 0}, 0.2, 0.4), signal_speed);
    plate_ = Plate();
}

void obj_planshet_lentochka::undo_signal(std::string_view picture_path) {
    follow_path(bounce(position(), position(), start_position, 0.2, 0.4), signal_speed);
    if (!plate_) return;
    // The plate is only told to retreat; drawing goes on until it is fully in, now showing the
    // given picture if there is one.
    plate_->move_back = true;
    if (!picture_path.empty()) plate_->spr_item = loadSprite(picture_path);
}

void obj_planshet_lentochka::on_draw_gui() {
    draw_self();
    if (!plate_) return;
    draw_plate();
    double& offset = plate_->podloshka_offset_current;
    // Moves 7 per draw, so the way out takes eight draws: 49 after seven, then 56 cut to 55.
    offset = clamp(offset + (plate_->move_back ? -7 : 7), 0, podloshka_offset);
    // A new plate has already moved to 7 by its first test, so 0 means that it has come back. The
    // reset ends the life of what `offset` refers to, so nothing may use it afterwards.
    if (offset == 0) plate_.reset();
}

void obj_planshet_lentochka::draw_plate() const {
    const Vec2 at{x - 35 + plate_->podloshka_offset_current, y};
    const Image plate = loadSprite("painting/rar_0.png", "spr_rar_0");
    const Image item = plate_->spr_item;
    draw_image(loadSprite("painting/back_arrow.png", "spr_back_arrow"), {.at = at - Vec2{70, 0}});
    draw_image(plate, {.at = at, .scale = both(0.5)});
    // The plate is drawn at half size and the item fits a square of 0.8 of that width: a plate
    // picture 200 wide leaves the item 80.
    if (item) draw_image(item, {.at = at, .scale = both(scale_to_fit(item.size(), both(0.8 * plate.width() / 2)))});
}

void obj_planshet_return_indicator::on_create() {
    set_image(loadSprite("UI/btn_hotel/btn_box.png", "spr_icon_delete"));
    alpha = 0.6;
}

void obj_planshet_return_indicator::do_signal() {
    follow_path(bounce(position(), start_position, start_position + Vec2{0, yoff}, 0.4, 0.6), signal_speed);
}

void obj_planshet_return_indicator::undo_signal() {
    // Returns straight from wherever it is, so it can cut a bounce short.
    follow_path({{position()}, {start_position}}, 5);
}

void obj_planshet_btn_accept::on_create() {
    set_image(loadSprite("painting/accept.png", "spr_paint_btn_accept"));
}

void obj_planshet_btn_accept::on_press() {
    if (in_lesson(Tutorial::skin)) {
        // At any other step of the skin lesson the press ends here and never reaches TabletButton.
        if (tutorial_step() != skin_step::accept) return;
        for (camera& view_camera : each<camera>()) {
            view_camera.md = false;
            view_camera.velocity = 20;
        }
        // The lesson moves on at the press, while the tablet closes only at the click that
        // follows.
        go_to_tutorial_step(skin_step::hearts, 6);
    }
    TabletButton::on_press();
}

void obj_planshet_btn_accept::on_click() {
    if (papa) papa->close(true);
}

void obj_planshet_btn_close::on_create() {
    set_image(loadSprite("painting/cancel.png", "spr_paint_btn_close"));
}

void obj_planshet_btn_close::on_click() {
    // The back key can come between the tick's press, which has moved the lesson on, and its click.
    if (is_tutorial_at(Tutorial::skin, skin_step::hearts)) return;
    if (papa) papa->close();
}
