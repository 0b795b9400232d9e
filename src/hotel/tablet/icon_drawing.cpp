/*
 * Draws one tablet cell in layers: the picture, then its stock, price or video sign, then the
 * selection and wish marks. All of that is clipped to the tablet's screen and stays at the cell's
 * own place. While the icon is dragged or flies home, its picture is drawn a second time at the
 * moving position, without the clip.
 */
#include <algorithm>
#include <map>

#include "engine/core/globals.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "framework/images/text_images.hpp"
#include "hotel/tablet/tablet.hpp"

namespace {

/// From the middle of a cell to its marks.
constexpr double mark_reach = 47.5;

struct RenderedNumbers {
    std::map<int, Image> textrenderNumbers;
};

// The first request for a number leaves an empty image in the map, which is then filled through
// the reference; later requests reuse it, so text is rendered once per number.
Image number_image(int number) {
    Image& image = globals<RenderedNumbers>().textrenderNumbers[number];
    if (!image) image = _text_to_sprite(std::to_string(number), 25, TextLook::centred, 100);
    return image;
}

void draw_badge(Vec2 cell, int number) {
    draw_image(loadSprite("painting/circle.png", "spr_circle"), {.at = cell + Vec2{52.5, mark_reach}});
    draw_image(number_image(number), {.at = cell + Vec2{54, mark_reach}, .tint = {97, 173, 53}});
}

}  // namespace

void obj_planshet_icon::on_draw_gui() {
    if (!parent) return;
    const Rect window = parent->window();
    const Vec2 cell = start_position;
    // The margin of one cell keeps icons that are partly scrolled out, and the clip trims them. A
    // tablet wholly off the left edge draws no cells.
    if (window.right > 0 && window.grown(both(cell_size)).contains(cell)) {
        const WithShader clip = clip_to_tablet_screen(window);
        draw_picture(cell, is_resting() ? picture_scale_ : use_scale);
        draw_stock(cell);
        if (visual_selected) draw_selection_mark();
        if (wish_mark) draw_image(Image::builtin("spr_marker_wish"), {.at = cell + Vec2{mark_reach, -mark_reach}});
    }
    if (!is_resting()) draw_picture(position(), picture_scale_);
}

void obj_planshet_icon::draw_picture(Vec2 at, double size) const {
    draw_self({.at = at, .scale = both(size)});
}

void obj_planshet_icon::draw_stock(Vec2 at) const {
    // Endless stock has no badge, and infinity must not reach `to_int`.
    if (std::isinf(count)) return;
    // With a stock of 3 and one copy in the hand the badge reads 2.
    if (count > 0) return draw_badge(at, to_int(count) - (is_copy_out_ ? 1 : 0));
    if (visual_selected) return;
    if (!costs_a_video()) return draw_price(at + Vec2{0, mark_reach});
    draw_image(loadSprite("painting/ads_1.png", "spr_reward_icon"), {.at = at + Vec2{0, 32.5}});
}

void obj_planshet_icon::draw_price(Vec2 at) const {
    draw_image(loadSprite("painting/plate_price_with_coin.png", "spr_price_base"), {.at = at});
    const std::string text = number_text(price);
    // Shrinks long prices only: a text 40 wide is scaled by 30 / 40 = 0.75, one 20 wide stays at
    // 1.
    const double fit = std::min(1.0, 30 / text_width(fnt_tablet_price, text));
    draw_text(fnt_tablet_price, text, {.at = at + Vec2{13, 0}, .scale = both(fit), .tint = {112, 67, 140}},
              centred_text);
}

void obj_planshet_icon::draw_selection_mark() const {
    constexpr double size = 0.75;
    const Image mark = loadSprite("painting/selected.png", "spr_selected");
    const Vec2 corner = start_position - both(cell_size / 2);
    draw_image(mark, {.at = corner + mark.size() * size / Vec2{4, 3}, .scale = both(size)});
}
