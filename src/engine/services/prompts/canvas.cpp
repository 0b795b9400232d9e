/*
 * Turns a box's own units into window pixels and draws its shapes and text there. The constructor
 * fixes one scale and one corner from the window's size at that moment, and the drawing methods
 * put their points through both. The two fitting functions cut text to a width in the box's units,
 * before any scaling.
 */
#include "engine/services/prompts/canvas.hpp"

#include <algorithm>

#include "engine/core/utf8.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/graphics.hpp"

namespace {

/// The window shows at least this many units, and more when a box needs them.
constexpr Vec2 least_view{720, 576};
constexpr Vec2 margin{32, 32};
constexpr double outline_width = 2.5;
constexpr double lip_height = 4;

// The smallest of four ratios wins. In a 1440 by 1152 window a small box is drawn at 2; one of 688
// by 768 would fit at 1440 / 720 = 2 across but only at 1152 / 800 = 1.44 down, so it gets 1.44.
double scale_for(Vec2 size) {
    const Vec2 window = graphics().window_size();
    const Vec2 usual = window / least_view;
    const Vec2 fitting = window / (size + margin);
    return std::min({usual.x, usual.y, fitting.x, fitting.y});
}

}  // namespace

Canvas::Canvas(Vec2 size, double drop)
    : scale_(scale_for(size)), corner_((graphics().window_size() - size * scale_) * Vec2{0.5, drop}) {}

void Canvas::fill(Rect box, double radius, Color color, double alpha) const {
    draw_rounded_rect(Rect::at(to_window(box.corner()), box.size() * scale_), radius * scale_, color, alpha);
}

void Canvas::plate(Rect box, double radius, const Tones& tones) const {
    const Rect inside = box.grown(both(-outline_width));
    fill(box, radius, tones.outline);
    fill(inside, radius - outline_width, tones.dark);
    fill({inside.left, inside.top, inside.right, inside.bottom - lip_height}, radius - outline_width, tones.fill);
}

void Canvas::stroke(Vec2 from, Vec2 to, double width, Color color) const {
    draw_line(to_window(from), to_window(to), color, 1, width * scale_);
    for (const Vec2 end : {from, to}) draw_disc(to_window(end), width * scale_ / 2, color);
}

void Canvas::text(std::string_view text, Vec2 at, const TextStyle& style, Color color) const {
    draw_text(prompt_font, text, {.at = to_window(at), .scale = both(scale_), .tint = color}, style);
}

std::string_view fitting_start(std::string_view text, double width) {
    // Whole letters are dropped, so no UTF-8 sequence is split; a width too small for one letter
    // leaves empty text.
    while (!text.empty() && text_width(prompt_font, text) > width) {
        text = text.substr(0, previous_letter(text, text.size()));
    }
    return text;
}

std::string_view fitting_end(std::string_view text, double width) {
    while (!text.empty() && text_width(prompt_font, text) > width) text.remove_prefix(next_letter(text, 0));
    return text;
}
