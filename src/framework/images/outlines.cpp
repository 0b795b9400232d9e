/*
 * Draws outlines round pictures, skeletons and text, by several routes of different cost. The
 * thorough route draws the image into a surface, passes that through the outline shader and
 * perhaps a blur, and then either draws the result or makes a new image of it. The quick route
 * runs one shader over a direct draw, and the plain one puts shifted copies beneath the original.
 * Targets, shaders and blending hold until the end of their scope, so the blocks decide what is
 * drawn where.
 */
#include "framework/images/outlines.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/world/instance.hpp"
#include "framework/images/loading.hpp"

namespace {

/// A skeleton stands in its first pose.
void draw_still(Image image, const Stamp& stamp, int frame = 0) {
    if (image.is_skeleton()) {
        // The Skeleton is made anew for each call, so it has no animation under way, and `frame`
        // plays no part.
        Skeleton(image).draw(stamp);
    } else {
        draw_image(image, stamp, frame);
    }
}

/// The source's own pixels keep `inner_alpha`.
Surface outlined(const Surface& source, const OutlineStyle& style, double inner_alpha) {
    Surface result(source.size());
    const DrawInto into(result);
    // The resolution divides the pixel step and multiplies the thickness, so the line stays as
    // wide: for width 10 on a source 200 wide, resolution 2 gives 0.0025 * 20 = 0.05, which is
    // still 10 pixels.
    const WithShader outline("__shd_outline", {{"u_line_color", style.line_color, style.line_alpha},
                                               {"u_pixel_size", both(1) / source.size() / style.resolution},
                                               {"u_thickness", style.line_width * style.resolution},
                                               {"u_roundness", style.roundness},
                                               {"u_tolerance", style.tolerance},
                                               {"u_uv", Rect{0, 0, 1, 1}}});
    draw_surface(source, {.alpha = inner_alpha});
    return result;
}

Surface blurred(const Surface& source, double level) {
    Surface result(source.size());
    const DrawInto into(result);
    // The blurred pixels replace those of the new surface, alpha included, instead of being
    // blended with them.
    const WithBlend copying(blends::off);
    const WithShader blur("shd_blur", {{"blur_lvl", level}, {"pixel_size", 1 / source.width()}});
    draw_surface(source);
    return result;
}

template <class Drawing>
void draw_quick_outline(Image image, const Stamp& stamp, const QuickOutline& outline, Drawing drawing) {
    const double longer_side = std::abs(std::max(image.width() * stamp.scale.x, image.height() * stamp.scale.y));
    // An empty image or a zero scale would make the division below one by zero.
    if (longer_side == 0) return;
    // As a factor on the longer side, u_scale adds 50 whatever the length: 200 gives 1.25, and so
    // 250. The shader stays in force while `drawing` runs.
    const WithShader shader("shd_outline_v2", {{"u_center", stamp.at},
                                               {"u_scale", 50 / longer_side + 1},
                                               {"u_pixel_size", both(1) / image.size()},
                                               {"u_thickness", outline.thickness},
                                               {"sprite_uvs", Rect{0, 0, 1, 1}},
                                               {"u_tolerance", outline.tolerance},
                                               {"u_color_outline", outline.color, outline.alpha}});
    drawing();
}

}  // namespace

void draw_sprite_outline_aaa(Image image, const Stamp& stamp, const OutlineStyle& style) {
    if (!image || stamp.scale.x == 0 || stamp.scale.y == 0) return;
    const Vec2 origin = image.origin() + both(style.line_width);

    // A margin on each side gives the ring its room: a 100 by 80 picture with a line of 10 needs
    // 120 by 100.
    const Surface source(image.size() + both(style.line_width * 2));
    {
        const DrawInto into(source);
        // Drawn opaque, unscaled and unturned. The stamp's scale and angle are applied once, to
        // the finished surface.
        draw_still(image, {.at = origin, .tint = stamp.tint});
    }
    Surface result = outlined(source, style, 0);
    if (style.blur) {
        result = blurred(result, style.blur_level);
        const DrawInto into(result);
        // Comes after the blur, so the picture stays sharp. The stamp's alpha is used only here
        // and does not fade the ring.
        draw_still(image, {.at = origin, .tint = stamp.tint, .alpha = stamp.alpha});
    }
    // Puts the surface's corner where the picture's origin falls on stamp.at: with origin (60,
    // 50), scale 2 and no turn, the corner lies 120 to the left and 100 above.
    draw_surface(result, {stamp.transform()(-origin), stamp.scale, stamp.angle});
}

Image outline_sprite_get(Image image, const Silhouette& silhouette, const OutlineStyle& style) {
    if (!image) return {};
    const Vec2 size{silhouette.size.x < 0 ? image.width() : silhouette.size.x,
                    silhouette.size.y < 0 ? image.height() : silhouette.size.y};
    // One factor for both sides keeps the proportions: a 200 by 100 picture with a wanted size of
    // 100 by 100 is scaled by 0.5, to 100 by 50.
    const double scale = std::max(size.x, size.y) / std::max(image.width(), image.height());

    const Surface shape(size + both(style.line_width * 2 + (style.blur ? style.blur_level : 0)));
    {
        const DrawInto into(shape);
        const WithShader flat("shd_colf");
        // This puts the image's origin in the middle, so the shape is centred only if the origin
        // is the picture's centre, as load_picture makes it.
        draw_still(image, {.at = shape.size() / 2, .scale = both(scale), .tint = silhouette.color});
    }
    Surface result = outlined(shape, style, silhouette.alpha);
    if (style.blur) result = blurred(result, style.blur_level);
    return free_with_room(result.to_image(result.size() / 2));
}

void draw_sprite_outline_v2(Image image, int frame, Stamp stamp, const QuickOutline& outline) {
    // Hides the picture's own pixels, so that only the shader's ring is seen. The stamp is a copy,
    // so the caller's keeps its alpha.
    stamp.alpha = 0;
    draw_quick_outline(image, stamp, outline, [&] { draw_still(image, stamp, frame); });
}

void draw_sprite_outline_v3(const Instance& instance, Image image, const Stamp& stamp, const QuickOutline& outline) {
    // The image and the stamp only tell the shader the size and the centre, so they must match
    // what draw_self shows.
    draw_quick_outline(image, stamp, outline, [&] { instance.draw_self(); });
}

void draw_outline_t(Image image, int frame, const Stamp& stamp, int thickness, Color outline_color,
                    double outline_alpha) {
    constexpr Vec2 directions[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    // Eight copies for each step of thickness, so a thickness of 3 draws the image 24 times before
    // the shape itself.
    for (int reach = 1; reach <= thickness; ++reach) {
        for (const Vec2 way : directions) {
            draw_still(image, {stamp.at + way * reach, stamp.scale, stamp.angle, outline_color, outline_alpha}, frame);
        }
    }
    // Set only after the ring, whose copies are drawn without it. The shape comes last, to cover
    // their middle.
    const WithShader flat("shd_colf");
    draw_still(image, stamp, frame);
}

void draw_text_outline_t(const Font& font, std::string_view text, const Stamp& stamp, Color outline_color) {
    const std::string lines = replace_all(text, "#", "\n");
    // The offsets are not scaled with the stamp, so the outline reaches one unit out along each
    // axis at any text size.
    for (const Vec2 offset : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        draw_text(font, lines, {stamp.at + offset, stamp.scale, stamp.angle, outline_color, stamp.alpha});
    }
    draw_text(font, lines, stamp);
}

void draw_mask(const Instance& instance, Color color) {
    draw_rect(instance.box(), color, 0.4);
}
