#pragma once

#include <array>

#include "engine/core/color.hpp"

/// Saved rooms and wishes hold the indexes.
inline constexpr std::array<Color, 10> palitra{{
    {253, 253, 253},  // white
    {48, 48, 48},     // black
    {243, 58, 37},    // red
    {253, 228, 32},   // yellow
    {255, 116, 217},  // pink
    {19, 213, 77},    // green
    {33, 238, 255},   // light blue
    {60, 108, 237},   // blue
    {148, 64, 241},   // purple
    {195, 106, 23},   // brown
}};

inline constexpr int white_paint = 0;
/// In place of an index, for something that is painted in several colours.
inline constexpr int mixed_paint = -1;
