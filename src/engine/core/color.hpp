/*
 * A plain colour of three 8-bit channels, white by default and compared channel by channel, with a
 * small palette of constants.
 */
#pragma once

#include <cstdint>

/// Opacity always travels beside a colour, never inside it.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color grey{128, 128, 128};
inline constexpr Color light_grey{192, 192, 192};
inline constexpr Color red{255, 0, 0};
// Half strength, as in CSS; full green is called lime.
inline constexpr Color green{0, 128, 0};
inline constexpr Color lime{0, 255, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
}  // namespace colors
