#pragma once

#include <span>

#include "engine/graphics/image.hpp"
#include "engine/graphics/stamp.hpp"

// Everything is drawn in the units of the present pass or surface. Outside both, nothing is drawn.

/// With the image's origin at the stamp. Frames wrap round.
void draw_image(Image image, const Stamp& stamp, int frame = 0);
/// Fills `box`, whatever the origin.
void draw_image_stretched(Image image, Rect box, Color tint = colors::white, double alpha = 1, int frame = 0);
/// `part` is measured from the image's top left corner, and its own top left corner lands on the stamp.
void draw_image_part(Image image, Rect part, const Stamp& stamp, int frame = 0);
/// The same under any map, which may shear. Only this draws anything of a skeleton: a part of one of its sheets.
void draw_image_mapped(Image image, Rect part, const Transform& map, Color tint = colors::white, double alpha = 1,
                       int frame = 0);

struct StripPoint {
    Vec2 at;
    /// 0 to 1 across the image.
    Vec2 uv;
};
/// Each point makes a triangle with the two before it.
void draw_strip(Image image, std::span<const StripPoint> points, Color tint = colors::white, double alpha = 1);

void draw_rect(Rect box, Color color, double alpha = 1);
void draw_rect_outline(Rect box, Color color, double alpha = 1, double width = 1);
void draw_rounded_rect(Rect box, double radius, Color color, double alpha = 1);
void draw_line(Vec2 from, Vec2 to, Color color, double alpha = 1, double width = 1);
void draw_disc(Vec2 centre, double radius, Color color, double alpha = 1);
void draw_triangle(Vec2 a, Vec2 b, Vec2 c, Color color, double alpha = 1);
void draw_polygon_outline(std::span<const Vec2> corners, Color color, double alpha = 1, double width = 1);

/// Sets every pixel of the surface or window, whatever the blending.
void draw_clear(Color color, double alpha = 1);

/// Whether anything drawn in `box` could show. Never with the null back end, so costly posing can be skipped.
bool is_in_view(Rect box);
