#pragma once

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"

/// Where and how something is drawn: `draw_image(coin, {.at = {64, 64}, .alpha = 0.5})`.
struct Stamp {
    Vec2 at;
    Vec2 scale{1, 1};
    double angle = 0;
    Color tint = colors::white;
    double alpha = 1;

    Transform transform() const { return Transform::of(at, scale, angle); }
};
