/*
 * Holds the pictures and the paint of one furniture part, and turns them into two saved files. The
 * visible paint in paint_ and the colour grid in coverage_ are kept side by side: a stroke goes to
 * the grid first, and its answer decides whether a band or the whole part is painted. Drawing lays
 * the lines over the paint, while saving composes a separate, finished picture.
 */
#include "hotel/painting/painted_part.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"

namespace {

/// Shades what is there, and leaves its shape alone.
constexpr BlendMode shading{BlendFactor::target_alpha, BlendFactor::inverse_source_alpha, BlendFactor::zero,
                            BlendFactor::one};

/// The name may come from a saved room.
bool is_plain_name(std::string_view name) {
    return !contains(name, "/") && !contains(name, "\\") && !contains(name, "..");
}

}  // namespace

// Members are initialised in the order the class declares them: set_ has to come before the loads,
// whose file names use it, and the images before the surface and the grid that take their sizes.
PaintedPart::PaintedPart(std::string paint_set, int number)
    : set_(std::move(paint_set)),
      number_(number),
      base_(load_base("")),
      mask_(load_mask("")),
      savesize_base_(load_base("_savesize")),
      savesize_mask_(load_mask("_savesize")),
      paint_(mask_.size()),
      coverage_(base_.size(), mask_) {
    // The mask is the first coat. Its opacity bounds all later strokes, because atop blending
    // leaves the surface's alpha as it is.
    const DrawInto into(paint_);
    draw_image_stretched(mask_, Rect::at({}, paint_.size()));
}

PaintedPart::~PaintedPart() {
    for (const Image image : {base_, mask_, savesize_base_, savesize_mask_}) sprite_safe_delete(image);
}

// For a set called sofa, the ending _base.png gives painting/sofa/sofa_base.png.
std::string PaintedPart::file(std::string_view ending) const {
    return fmt::format("painting/{0}/{0}{1}", set_, ending);
}

Image PaintedPart::load_base(const std::string& size_name) const {
    return loadSprite(file(size_name + "_base.png"), "spr_item_base" + set_ + size_name);
}

Image PaintedPart::load_mask(const std::string& size_name) const {
    return loadSprite(file(size_name + "_mask.png"), "spr_item_mask" + set_ + size_name);
}

Coverage::Stroke PaintedPart::stroke(Vec2 from, Vec2 to, int color) {
    const Coverage::Stroke result = coverage_.stroke(from, to, color);

    const Rect whole = Rect::centred({}, paint_.size());
    const DrawInto into(paint_, whole);
    const WithBlend staying_inside(blends::atop);
    if (result == Coverage::Stroke::filled) {
        draw_rect(whole, palitra[color]);
    } else {
        draw_disc(to, brush_size, palitra[color]);
        draw_line(from, to, palitra[color], 1, 2 * brush_size);
    }
    return result;
}

void PaintedPart::draw(Vec2 middle) const {
    draw_surface(paint_, {.at = middle - paint_.size() / 2});
    draw_image(base_, {.at = middle});
}

/// Each layer is cut by its own shape once more, which squares its opacity and so tightens its edge.
Surface PaintedPart::compose() const {
    // A mask of 400 by 300 gives a picture of 200 by 150.
    const Rect whole = Rect::at({}, savesize_mask_.size() / 2);
    const Stamp halved{.at = whole.centre(), .scale = both(0.5)};

    const Surface coat(whole.size());
    {
        // Drawing into the coat ends with this block, before the coat itself is drawn below.
        // Within it, each blend holds for the draws that follow it.
        const DrawInto into(coat);
        draw_image(savesize_mask_, halved);
        const WithBlend staying_inside(blends::inside);
        draw_surface_stretched(paint_, whole);
        const WithBlend shaded(shading);
        draw_image(savesize_base_, halved);
    }

    Surface picture(whole.size());
    const DrawInto into(picture);
    draw_image(savesize_base_, halved);
    const WithBlend staying_inside(blends::inside);
    draw_image(savesize_base_, halved);
    const WithBlend joined(blends::alpha_added);
    draw_surface(coat);
    return picture;
}

std::optional<PaintedPart::Files> PaintedPart::save() const {
    const std::string name = fmt::format("_mask_custom{}", number_);
    const Files files{file(name + "_savesize.png"), file(name + ".png")};
    // Both pictures are encoded before anything is queued for writing, so if either fails, neither
    // file is written.
    const auto mask = paint_.png();
    const auto sprite = compose().png();
    if (!is_plain_name(set_) || !mask || !sprite) {
        sd("painting not saved", set_);
        return {};
    }
    // In one commit with the room that names them.
    storage().write_later(files.name_mask, *mask);
    storage().write_later(files.name_save_sprite, *sprite);
    return files;
}
