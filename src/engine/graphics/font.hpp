#pragma once

#include <string_view>

#include "engine/graphics/image.hpp"
#include "engine/graphics/stamp.hpp"

/// `constexpr Font fnt_price{18};`
struct Font {
    /// The height of an em, in room units.
    double size = 16;
    /// From one line to the next; 0 leaves it to the face.
    double line_height = 0;
    /// Letters that it lacks come from Noto.
    std::string_view family = "Comfortaa";
    /// Widens every stroke by this many units, where the boldest face is still too thin.
    double thickening = 0;
};

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
    /// Aligns the lines with each other, and the whole text with the place where it is drawn.
    Align align = Align::left;
    VerticalAlign vertical = VerticalAlign::top;
    /// Lines break between words at this width; 0 breaks them at "\n" only. A longer word sticks out.
    double wrap_width = 0;
    bool underline = false;
};

inline constexpr TextStyle centred_text{Align::centre, VerticalAlign::middle};

/// UTF-8, in the stamp's tint.
void draw_text(const Font& font, std::string_view text, const Stamp& stamp, const TextStyle& style = {});

Vec2 text_size(const Font& font, std::string_view text, const TextStyle& style = {});
inline double text_width(const Font& font, std::string_view text) {
    return text_size(font, text).x;
}

/// A new white image of the text's size, with its origin at the top left. The caller frees it.
Image render_text(const Font& font, std::string_view text, const TextStyle& style = {});
