/*
 * Turns shapes and images, given in units, into textured quads and triangle strips for the
 * painter. Images are looked up by handle on each call, and a handle that finds nothing draws
 * nothing. Rectangles and triangles go out as plain strips with hard edges, while lines, rounded
 * boxes and discs become ladders of rungs whose rails may be smoothed. Blend mode and pixel scale
 * are read from the painter during the call, so both must be set before drawing.
 */
#include "engine/graphics/draw.hpp"

#include <algorithm>

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/image_store.hpp"
#include "engine/graphics/painter.hpp"

namespace {

/// Null for what there is no use in drawing whole: a freed image, a skeleton's sheet, or anything without pixels.
const Picture* plain_picture(Image image) {
    if (!graphics().painter().backend().has_pixels()) return nullptr;
    const Picture* picture = graphics().images().find(image);
    return picture && !picture->rig ? picture : nullptr;
}

void fill_strip(std::span<const StripPoint> points, Color color, double alpha) {
    graphics().painter().draw_strip(nullptr, points, color, alpha);
}

/// A point on a shape's outline, and the way out from there.
struct Rim {
    Vec2 at;
    // Of unit length, since it is multiplied by distances in units.
    Vec2 out;
};

/// Fills a ladder from rung to rung, with both its rails smoothed over one pixel. Blend modes that do not lay
/// colour over what is there give a partly covered pixel another meaning, so they get hard edges.
void fill_smoothly(const std::vector<std::array<Rim, 2>>& rungs, Color color, double alpha) {
    Painter& painter = graphics().painter();
    if (!painter.backend().has_pixels()) return;
    const BlendMode blend = painter.state().blend;
    // Half a pixel to either side of the true edge: at 2 pixels to a unit the fade runs from 0.25
    // units inside to 0.25 outside.
    const double blur = blend == blends::normal || blend == blends::atop ? 0.5 / painter.pixels_per_unit({}) : 0;
    std::vector<StripPoint> core;
    std::array<std::vector<StripPoint>, 2> rails;
    for (const auto& rung : rungs) {
        for (const int side : {0, 1}) {
            core.push_back({rung[side].at - rung[side].out * blur, {1, 0}});
            // The rail starts from the very point the core ends on, so no gap opens between them.
            rails[side].insert(rails[side].end(), {core.back(), {rung[side].at + rung[side].out * blur}});
        }
    }
    fill_strip(core, color, alpha);
    if (blur == 0) return;
    for (const auto& rail : rails) painter.draw_fading_strip(rail, color, alpha);
}

/// Either corner may be given first.
Rect upright(Rect box) {
    return joined(Rect::at(box.corner(), {}), Rect::at({box.right, box.bottom}, {}));
}

/// A line that is thinner than a pixel can fall between two and vanish.
double at_least_a_pixel(double width) {
    const double pixels = graphics().painter().pixels_per_unit({});
    // At 0.5 pixels to a unit, a width of 1 becomes 2. A width of zero or less is passed through.
    return width > 0 && pixels > 0 ? std::max(width, 1 / pixels) : width;
}

/// Enough for a quarter circle to look round.
int quarter_steps(double radius) {
    // A radius of 100 gives 20 steps; the bounds hold tiny ones at 3 and huge ones at 32.
    return to_int(clamp(std::sqrt(std::abs(radius)) * 2, 3, 32));
}

}  // namespace

void draw_image(Image image, const Stamp& stamp, int frame) {
    const Picture* picture = plain_picture(image);
    if (!picture) return;
    Transform map = stamp.transform();
    // Moves the top left corner so that the picture's origin lands on the stamp: with origin (8,
    // 8), scale 2 and no turn, it goes 16 units left and up.
    map.origin = map(-picture->origin);
    graphics().painter().draw_texture(picture->frame(frame), Rect::at({}, picture->size), map, stamp.tint, stamp.alpha);
}

void draw_image_stretched(Image image, Rect box, Color tint, double alpha, int frame) {
    if (!plain_picture(image)) return;
    draw_image_part(image, Rect::at({}, image.size()), {box.corner(), box.size() / image.size(), 0, tint, alpha},
                    frame);
}

void draw_image_part(Image image, Rect part, const Stamp& stamp, int frame) {
    if (plain_picture(image)) draw_image_mapped(image, part, stamp.transform(), stamp.tint, stamp.alpha, frame);
}

void draw_image_mapped(Image image, Rect part, const Transform& map, Color tint, double alpha, int frame) {
    // Not `plain_picture`, which would refuse the sheets of a skeleton.
    const Picture* picture = graphics().images().find(image);
    if (!picture) return;
    graphics().painter().draw_texture(picture->frame(frame), part, {map.x_axis, map.y_axis, map(-part.corner())}, tint,
                                      alpha);
}

void draw_strip(Image image, std::span<const StripPoint> points, Color tint, double alpha) {
    const Picture* picture = plain_picture(image);
    if (picture) graphics().painter().draw_strip(picture->frame(0), points, tint, alpha);
}

void draw_rect(Rect box, Color color, double alpha) {
    const StripPoint corners[] = {
        {{box.left, box.top}}, {{box.right, box.top}}, {{box.left, box.bottom}}, {{box.right, box.bottom}}};
    fill_strip(corners, color, alpha);
}

void draw_rect_outline(Rect box, Color color, double alpha, double width) {
    width = at_least_a_pixel(width);
    // The border straddles the box's edge: a width of 2 round 10 to 50 covers 9 to 11 and 49 to
    // 51.
    const Rect outer = upright(box).grown(both(width / 2));
    const Rect inner = outer.grown(both(-width));
    // Top and bottom take the corners and the sides only fill between, so a translucent border
    // narrower than the box is not laid twice there.
    draw_rect({outer.left, outer.top, outer.right, inner.top}, color, alpha);
    draw_rect({outer.left, inner.bottom, outer.right, outer.bottom}, color, alpha);
    draw_rect({outer.left, inner.top, inner.left, inner.bottom}, color, alpha);
    draw_rect({inner.right, inner.top, outer.right, inner.bottom}, color, alpha);
}

void draw_rounded_rect(Rect box, double radius, Color color, double alpha) {
    box = upright(box);
    if (!is_in_view(box)) return;
    // Beyond half the shorter side the corner arcs would cross.
    radius = clamp(radius, 0, std::min(box.width(), box.height()) / 2);
    const Rect core = box.grown(both(-radius));
    const int steps = quarter_steps(radius);
    // The ladder starts and ends in a rung of no width, where both rails meet.
    const Rim top{{box.centre().x, box.top}, {0, -1}};
    const Rim bottom{{box.centre().x, box.bottom}, {0, 1}};
    std::vector<std::array<Rim, 2>> rungs{{top, top}};
    // Angles fall from 90 to 0 for the upper corners, then from 0 to -90 for the lower, so rungs
    // run steadily downwards. The straight sides lie between the two arcs.
    for (const auto& [y, first_angle] : {std::pair{core.top, 90.0}, std::pair{core.bottom, 0.0}}) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 right = rotated({1, 0}, first_angle - 90.0 * step / steps);
            const Vec2 left{-right.x, right.y};
            rungs.push_back(
                {Rim{Vec2{core.left, y} + left * radius, left}, Rim{Vec2{core.right, y} + right * radius, right}});
        }
    }
    rungs.push_back({bottom, bottom});
    fill_smoothly(rungs, color, alpha);
}

void draw_line(Vec2 from, Vec2 to, Color color, double alpha, double width) {
    // Without a length there is no direction, and the division below would be by zero.
    if (from == to) return;
    width = at_least_a_pixel(width);
    // From (0, 0) to (10, 0) this is (0, 1). Only the long sides are smoothed; the ends are cut
    // square.
    const Vec2 out = Vec2{from.y - to.y, to.x - from.x} / distance(from, to);
    const auto rung = [&](Vec2 at) {
        return std::array{Rim{at - out * (width / 2), -out}, Rim{at + out * (width / 2), out}};
    };
    fill_smoothly({rung(from), rung(to)}, color, alpha);
}

void draw_disc(Vec2 centre, double radius, Color color, double alpha) {
    // A box with the full radius at its corners is a disc. A negative radius draws the same one,
    // as the box is put upright.
    draw_rounded_rect(Rect::centred(centre, both(2 * radius)), std::abs(radius), color, alpha);
}

void draw_triangle(Vec2 a, Vec2 b, Vec2 c, Color color, double alpha) {
    const StripPoint corners[] = {{a}, {b}, {c}};
    fill_strip(corners, color, alpha);
}

void draw_polygon_outline(std::span<const Vec2> corners, Color color, double alpha, double width) {
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner to the first; a single corner draws nothing.
        draw_line(corners[i], corners[(i + 1) % corners.size()], color, alpha, width);
    }
}

void draw_clear(Color color, double alpha) {
    graphics().painter().clear(color, alpha);
}

bool is_in_view(Rect box) {
    return graphics().painter().is_in_view(box);
}
