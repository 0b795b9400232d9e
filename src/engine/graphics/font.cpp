#include "engine/graphics/font.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/graphics/typesetter.hpp"

namespace {

/// Somewhat denser than the screen, so that letters stay crisp off the pixel grid. It goes in steps, so that a
/// growing text is not rendered anew in every frame.
double density_for(double pixels_per_unit) {
    return clamp(std::ceil(pixels_per_unit * 3) / 2, 0.5, 8);
}

}  // namespace

void draw_text(const Font& font, std::string_view text, const Stamp& stamp, const TextStyle& style) {
    Painter& painter = graphics().painter();
    if (text.empty() || !painter.backend().has_pixels()) return;
    TextBlock& block = graphics().typesetter().block(font, text, style);
    const Vec2 anchor = block.size() * vec2(static_cast<int>(style.align), static_cast<int>(style.vertical)) / 2;
    const Transform map = stamp.transform() * Transform::of(block.area().corner() - anchor);
    if (!painter.is_in_view(map(Rect::at({}, block.area().size())))) return;
    const auto& texture = block.texture(density_for(painter.pixels_per_unit(map)));
    painter.draw_texture(texture, texture->area(), map, stamp.tint, stamp.alpha);
}

Vec2 text_size(const Font& font, std::string_view text, const TextStyle& style) {
    return graphics().typesetter().block(font, text, style).size();
}

Image render_text(const Font& font, std::string_view text, const TextStyle& style) {
    return Image::from_bitmap(TextBlock(font, text, style).render(2));
}
