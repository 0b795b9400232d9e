#pragma once

#include <string_view>

#include "engine/core/color.hpp"
#include "engine/graphics/font.hpp"

/// A family of the house style's colours.
struct Tones {
    Color fill;
    Color dark;
    Color outline;
};

namespace tones {
inline constexpr Tones cream{{255, 246, 230}, {238, 220, 195}, {168, 140, 112}};
inline constexpr Tones paper{{255, 255, 255}, {255, 255, 255}, {168, 140, 112}};
inline constexpr Tones leaf{{134, 201, 90}, {93, 166, 72}, {57, 112, 58}};
inline constexpr Tones coral{{249, 128, 111}, {224, 95, 86}, {166, 63, 67}};
inline constexpr Tones sun{{255, 212, 94}, {242, 174, 61}, {181, 118, 42}};
inline constexpr Tones sky{{211, 239, 255}, {143, 208, 245}, {58, 114, 171}};
inline constexpr Color ink{96, 54, 39};
inline constexpr Color shadow{95, 48, 80};
}  // namespace tones

inline constexpr Font prompt_font{20, 28};
inline constexpr TextStyle row_text{Align::left, VerticalAlign::middle};

/// Lets a box be laid out in units of its own, and draws it in the house style at a size that suits the window.
class Canvas {
public:
    /// An area of `size` in the middle of the window, or `drop` of the way from its top to its foot.
    explicit Canvas(Vec2 size, double drop = 0.5);

    Vec2 from_window(Vec2 pixel) const { return (pixel - corner_) / scale_; }

    void fill(Rect box, double radius, Color color, double alpha = 1) const;
    /// Outlined, with a darker lip along its foot.
    void plate(Rect box, double radius, const Tones& tones) const;
    /// With round ends.
    void stroke(Vec2 from, Vec2 to, double width, Color color) const;
    void text(std::string_view text, Vec2 at, const TextStyle& style, Color color = tones::ink) const;

private:
    Vec2 to_window(Vec2 point) const { return corner_ + point * scale_; }

    double scale_;
    Vec2 corner_;
};

/// As much of the text's start as fits the width in `prompt_font`.
std::string_view fitting_start(std::string_view text, double width);
std::string_view fitting_end(std::string_view text, double width);
