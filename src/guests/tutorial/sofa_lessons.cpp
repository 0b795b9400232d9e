/*
 * Plays two lessons on the same sofa, one to paint it and one to change its skin. Both prepare by
 * walking the guest in, making the sofa touchable and voicing the wish, and both begin with the
 * same three steps: the sofa, the tablet's close button, the sofa's own button. They part at the
 * choice of colour or skin and meet again in the last step, which waits for the hearts to go.
 * `open_up_sofa` must run before the first step, as the hand finds the sofa by its being
 * touchable.
 */
#include <algorithm>
#include <iterator>

#include "guests/hints/hints.hpp"
#include "guests/tutorial/lesson.hpp"
#include "hotel/painting/paint_buttons.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "hotel/tablet/controls.hpp"
#include "hotel/tablet/icon.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/kinds/furniture.hpp"

namespace {

constexpr std::string_view sofa_paint_set = "sofa_1";
constexpr int wished_color = 5;
constexpr std::string_view wished_skin = "soft_furniture\\sofa_6";

/// Gives the sofa's picture.
std::string open_up_sofa() {
    std::string picture;
    for (obj_item& piece : each<obj_item_furniture>()) {
        // Other furniture is left as it is. With no match the picture stays empty, and with
        // several the last one gives it.
        if (piece.data.paint_info().item() != sofa_paint_set) continue;
        piece.mt_enable = true;
        picture = piece.data.sprite();
    }
    return picture;
}

void prepare_paint(Script& script) {
    walk_guest_into_place();
    open_up_sofa();
    make_wish(script, {WishType::paint, std::string(sofa_paint_set), wished_color});
}

void prepare_skin(Script& script) {
    walk_guest_into_place();
    // `open_up_sofa` does two jobs here: it makes the sofa touchable and supplies the wish's
    // picture. The -1 stands where the paint wish has its colour.
    make_wish(script, {WishType::skin, std::string(wished_skin), -1, open_up_sofa()});
    script.close_skins = {std::string(wished_skin)};
}

void point_at_sofa(Script& /*script*/) {
    for (const obj_item& piece : each<obj_item_furniture>()) {
        // Goes by touch, not by paint set, so it relies on `open_up_sofa` having run and on other
        // furniture being switched off.
        if (piece.mt_enable) point_at(&piece);
    }
}

/// A tap beside the sofa's button puts it away.
void point_at_sofas_button(Script& script) {
    if (const Instance* button = the<obj_item_btn>()) return point_at(button);
    point_at_sofa(script);
}

void point_at_wished_color(Script& /*script*/) {
    point_at(each<obj_paint_btn_palitra>().first_where([](const auto& blob) { return blob.ind == wished_color; }));
}

// Starts at the area's corner and runs each line from left to right, with a slanted way back in
// between. Two lines give three path points: top right, bottom left, bottom right, which draws a
// Z. Five lines give nine points, at 0, 1/4, 1/2, 3/4 and all of the height. `lines` must be at
// least 2, as the height is divided by `lines - 1`.
void show_zigzag(const Rect& area, int lines) {
    std::vector<Vec2> path;
    for (int line = 0; line < lines; ++line) {
        const double y = mix(area.top, area.bottom, line / (lines - 1.0));
        if (line > 0) path.push_back({area.left, y});
        path.push_back({area.right, y});
    }
    help_hand(area.corner(), path, true);
}

/// A short stroke gets the child started. It cannot fill the sofa, so after that the hand scrubs all of it.
void show_stroke(Script& script) {
    const auto* screen = the<obj_paint_controller>();
    const PaintedPart* sofa = screen ? screen->part() : nullptr;
    if (!sofa) return;
    const Vec2 middle = screen->position() + obj_paint_controller::pos_draw;
    // With none of the wished colour on the sofa yet, the hand draws a small Z, 200 by 60, round
    // the middle of the picture.
    if (sofa->coverage().count_of(wished_color) == 0) return show_zigzag(Rect::centred(middle, {200, 60}), 2);
    // The negative growth pulls the area in by the brush size, so the hand's path stays inside the
    // sofa's edges.
    show_zigzag(Rect::centred(middle, sofa->size()).grown(both(-brush_size)), 5);
    // The long path needs more time than the lesson's usual four seconds, so the next run is put
    // off to seven.
    ring_in(script, 7);
}

void point_at_paint_accept(Script& script) {
    point_at(the<obj_paint_btn_accept>());
    ring_in(script, 6);
}

void point_at_wished_skin(Script& /*script*/) {
    for (const obj_planshet& tablet : each<obj_planshet>()) {
        // Tablets marked as spawners are passed over, as the skins are on the other kind.
        if (!tablet.is_spawner) point_at(tablet.icon(tutorial_skin_entry));
    }
}

/// The sofa, and the buttons that a tap on it brings up.
Boxes sofa_and_its_buttons() {
    Boxes boxes;
    for (const obj_item& piece : each<obj_item_furniture>()) {
        // Finds the sofa by its paint set, so its box counts whether or not it can be touched. It
        // comes before the buttons, in the order in which the steps use them.
        if (piece.data.paint_info().item() == sofa_paint_set) boxes.push_back(piece.box());
    }
    std::ranges::copy(boxes_of<obj_item_btn>(), std::back_inserter(boxes));
    return boxes;
}

void end_lesson_after_hearts(Script& script) {
    // While hearts remain, the tour rings this step again in six seconds. The stage moves on at
    // the first run that finds none.
    if (!show_heart_tour(script)) script.next_ftue();
}

// `stage_ftue` picks the step by its index, so the order must match `paint_step`. The assertion
// catches a missing or extra step, but not two that are swapped.
constexpr Step paint_steps[]{
    point_at_sofa,
    point_at_the<obj_planshet_btn_close>,
    point_at_sofas_button,
    point_at_wished_color,
    show_stroke,
    point_at_paint_accept,
    end_lesson_after_hearts,
};
static_assert(std::size(paint_steps) == paint_step::count);

// Indexed in the same way, by `skin_step`.
constexpr Step skin_steps[]{
    point_at_sofa,        point_at_the<obj_planshet_btn_close>,  point_at_sofas_button,
    point_at_wished_skin, point_at_the<obj_planshet_btn_accept>, end_lesson_after_hearts,
};
static_assert(std::size(skin_steps) == skin_step::count);

}  // namespace

const Lesson paint_lesson{
    .prepare = prepare_paint,
    .steps = paint_steps,
    .first_hint = 4,
    .repeat = 4,
    .things = sofa_and_its_buttons,
};
const Lesson skin_lesson{
    .prepare = prepare_skin,
    .steps = skin_steps,
    .first_hint = 4,
    .repeat = 4,
    .things = sofa_and_its_buttons,
};
