/*
 * Runs the painting tablet from sliding in to sliding out. Creation lists the parts to paint and
 * builds the buttons; an alarm then starts the slide and opens the first part. Each step feeds the
 * finger's movement to the current PaintedPart as strokes, until accepting it brings in the next
 * one or closes the tablet. Three members decide what is allowed: part_ is empty before the first
 * part opens, change_ is set while parts are swapped, and out_go stays true once the slide out
 * begins.
 */
#include "hotel/painting/paint_screen.hpp"

#include <fmt/core.h>

#include "engine/audio/audio.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "framework/globals.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sound.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/upcalls.hpp"
#include "items/decorating/paint.hpp"
#include "items/tutorial_steps.hpp"

namespace {

/// The tablet comes to rest with its left end still off the screen.
constexpr double start_offset_x = -110;
constexpr Rect screen_area{35, 25, 715, 432};
constexpr double slide_speed = 100;
constexpr double shift_base_speed = 30;
constexpr int fill_frames = 15;

template <class... Values>
void report(const Values&... values) {
    send_event("other", "furnitures_actions", "painting", values...);
}

/// Every part that is opened gets the next one, so that no two paintings share their files.
int take_painting_number() {
    const int number = global().setting.integer("item_paint_ind");
    global().setting.set("item_paint_ind", number + 1);
    return number;
}

void tell_tutorial(Coverage::Stroke stroke) {
    // Once the tick is pressed the lesson has moved on to the hearts, and a finger still on the finished part, which
    // fills it anew with every dab, must not take it back to the tick.
    if (stroke == Coverage::Stroke::changed_nothing || tutorial_step() > paint_step::accept) return;
    help_hide();
    set_tutorial_hint_timer(seconds(3));
    if (stroke != Coverage::Stroke::filled) return;
    go_to_tutorial_step(paint_step::accept);
    // With the palette locked, the finished part keeps the wished colour until the tick is
    // pressed.
    set_touch_of_all<obj_paint_btn_palitra>(false);
}

}  // namespace

template <class Button, class... Arguments>
Button& obj_paint_controller::add_button(Vec2 offset, Arguments... arguments) {
    auto& button = instance_create<Button>(position() + offset, depth - 1, arguments...);
    button.screen = this;
    // Sliding, locking and destroying all go through this list, so a button left out of it would
    // stay behind on the screen.
    buttons_.emplace_back(button);
    return button;
}

void obj_paint_controller::on_create() {
    mt_gui = true;
    set_image(loadSprite("painting/tablet.png", "spr_paint_tablet"));
    image().set_origin({});
    // With the origin at the top left, minus the width puts the whole tablet just off the left
    // edge.
    set_position({-image().width(), 57});
    for (const PaintGroup& group : selected_paint_info()) paint_sets_.push_back(group.item);

    for (int color = 0; color < std::ssize(palitra); ++color) {
        // Two columns: colour 3 is in row 1, column 1, at {265, 144}.
        const int row = color / 2;
        add_button<obj_paint_btn_palitra>({170.0 + 95 * (color % 2), 64.0 + 80 * row}, color);
    }
    btn_close = add_button<obj_paint_btn_close>({745, 61});
    btn_accept = add_button<obj_paint_btn_accept>({745, 397});
    lentochka = instance_create<obj_planshet_lentochka>(position() + Vec2{810, 405}, depth + 1);
    alarm[0] = 1;
}

void obj_paint_controller::on_alarm(int) {
    if (paint_sets_.empty()) return destroy_now();
    open_path();
    open_part();
}

void obj_paint_controller::on_destroy() {
    lift_brush();
    for (PaintButton* button : buttons_) instance_destroy(button);
    instance_destroy(lentochka);
    instance_destroy(scr);
    part_.reset();
}

void obj_paint_controller::set_buttons_touch(bool enabled) {
    for (PaintButton* button : buttons_) button->mt_enable = enabled;
}

void obj_paint_controller::slide(const Path& path, const Path& ribbon_path) {
    follow_path(path, slide_speed);
    for (PaintButton* button : buttons_) button->follow_path(path, slide_speed);
    lentochka->follow_path(ribbon_path, slide_speed);
}

void obj_paint_controller::open_path() {
    scr = create_tablet_shield(depth);
    for (obj_btn_home& home : each<obj_btn_home>()) home.hide();
    move_coin_plate({0, -128});

    // Paths are offsets from where the tablet is now. Starting at x = -800, rest is 690 and ends
    // at -110, while rebound is 621 and swings back to -179 before the tablet settles.
    const Vec2 rest{start_offset_x - x, 0};
    const Vec2 rebound = rest * 0.9;
    const Vec2 tuck{lentochka->tuck(), 0};
    slide({{{}, 0.2}, {rest, 0.4}, {rebound, 0.2}, {rest, 0.4}},
          {{{}, 0.2}, {rest - tuck, 0.3}, {rebound - tuck, 0.4}, {rest - tuck, 0.4}});
}

void obj_paint_controller::close(bool save_result) {
    if (!part_) return destroy_now();
    // A second call must not save the part or start the slide again.
    if (out_go) return;
    out_go = true;
    change_.reset();
    lift_brush();
    set_buttons_touch(false);
    mt_enable = false;

    const Vec2 away{start_offset_x - image().width() - x, 0};
    slide({{{}, 0.2}, {away, 0.6}}, {{{}, 0.2}, {away + Vec2{lentochka->tuck(), 0}, 0.4}});
    report(save_result ? "tap_done" : "tap_close");
    if (save_result) save();
}

void obj_paint_controller::on_path_end() {
    // The slide in ends here too, and must leave the tablet open.
    if (!out_go) return;
    for (obj_btn_home& home : each<obj_btn_home>()) home.show();
    move_coin_plate({});
    destroy_now();
}

void obj_paint_controller::open_part() {
    // emplace destroys the old part before it builds the new one, so whatever is to be kept has to
    // be saved first.
    part_.emplace(paint_sets_[item_ind], take_painting_number());
    autocomplate = 0;
    btn_accept->show_whether_last(is_last_part());
}

void obj_paint_controller::save() {
    const std::optional files = part_->save();
    if (!files) return;
    // With the room that names the files, or a later painting could be given their number.
    save_setting();
    updatePaintedInfo(files->name_save_sprite, files->name_mask, item_ind, part_->coverage().color());
}

void obj_paint_controller::accept() {
    if (!part_ || change_ || out_go) return;
    if (is_last_part()) {
        close(true);
    } else {
        change_element();
    }
}

void obj_paint_controller::change_element() {
    report("tap_next", std::to_string(item_ind + 1));
    // Nothing is saved yet: the old part is still drawn while it drops out, and next_element saves
    // it once it is out of sight.
    change_ = PartChange();
    lift_brush();
    set_buttons_touch(false);
}

void obj_paint_controller::advance_change() {
    PartChange& change = *change_;
    change.animCurve.move(true);
    change.yshift += shift_base_speed * change.animCurve.evaluate(0);

    const double top = pos_draw.y + change.yshift - part_->size().y / 2;
    // Clearing the change draws the part at its exact place, so the last stretch of under 45 is
    // jumped. The reference taken above is dead once the change is reset.
    if (change.is_can_stop_move && change.yshift > -45) {
        change_.reset();
        set_buttons_touch(true);
    } else if (!change.is_can_stop_move && top > screen_area.bottom + 50) {
        // The flipped sign puts the next part as far above its place as the old one has dropped
        // below it: 400 becomes -400. The curve runs on without a restart.
        change.yshift = -change.yshift;
        change.is_can_stop_move = true;
        next_element();
    }
}

void obj_paint_controller::next_element() {
    save();
    ++item_ind;
    open_part();
}

void obj_paint_controller::on_press() {
    if (change_ || out_go || btn_accept->btn_frozen || btn_close->btn_frozen) return;
    // Measured from the part's middle, as Coverage expects. With the tablet at {-110, 57} the
    // middle is at {400, 287}, so a finger at {420, 300} gives {20, 13}.
    brush_ = mt_mouse() - position() - pos_draw;
}

void obj_paint_controller::lift_brush() {
    brush_.reset();
    audio().stop(snd_paint_foam_glass);
}

void obj_paint_controller::paint() {
    const bool is_filling = autocomplate > 0;
    // Counts down before the returns, so the pause runs out even with the finger lifted.
    if (is_filling) --autocomplate;
    if (!brush_ || out_go) return;
    // The brush follows the finger during the pause as well. Otherwise the first stroke after it
    // would be a long band from where the finger was when the part filled.
    const Vec2 from = std::exchange(*brush_, mt_mouse() - position() - pos_draw);
    if (is_filling) return;

    if (!audio().is_playing(snd_paint_foam_glass)) snd(snd_paint_foam_glass);
    const Coverage::Stroke stroke = part_->stroke(from, *brush_, selected_color);
    if (stroke == Coverage::Stroke::filled) autocomplate = fill_frames;
    if (in_lesson(Tutorial::paint) && selected_color == wished_paint_color()) tell_tutorial(stroke);
}

void obj_paint_controller::on_step() {
    if (!part_) return;
    paint();
    if (change_) advance_change();
}

void obj_paint_controller::on_draw_gui() {
    if (!part_) return;
    draw_self();
    // The board under the palette.
    const Image spr_podlojka = loadSprite("painting/paint_podlojka.png", "spr_paint_paint_podlojka");
    draw_image(spr_podlojka, {.at = position() + Vec2{216, 229}});
    {
        // During a change the part moves past the tablet's screen, and would otherwise be drawn
        // over the frame and beyond. The clip moves with the tablet and ends with this block.
        const WithShader clip = clip_to_tablet_screen(screen_area.moved(position()));
        part_->draw(position() + pos_draw + Vec2{0, change_ ? change_->yshift : 0});
    }
    if (shift_held()) draw_coverage();
}

/// For developers: how much has the brush's colour, and where it is missing.
void obj_paint_controller::draw_coverage() const {
    const Coverage& coverage = part_->coverage();
    const Vec2 middle = position() + pos_draw;
    const int collect_points = coverage.count_of(selected_color);
    const double summ_points = static_cast<double>(coverage.cells().size());
    draw_text(Font3,
              fmt::format("proc {:.0f}% {}/{}", summ_points > 0 ? 100 * collect_points / summ_points : 0,
                          collect_points, summ_points),
              {.at = middle - part_->size() / 2 - both(50), .tint = colors::red});
    for (const Coverage::Cell& cell : coverage.cells()) {
        if (cell.color != selected_color) draw_disc(middle + cell.at, 3, colors::red);
    }
}
