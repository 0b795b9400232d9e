/*
 * Gives a surface its texture, lets it be drawn on the current target, and turns it into images,
 * bitmaps or PNG bytes. Drawing goes through the painter, and images go to the image store. A
 * surface without a texture yields empty results.
 */
#include "engine/graphics/surface.hpp"

#include <utility>

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/image_store.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/storage/storage.hpp"

Surface::Surface(Vec2 size, double density) : texture_(std::make_shared<Texture>()) {
    const auto texels = [&](double units) {
        return to_int(clamp(std::round(units * texture_->density), 1, Backend::max_texture_side));
    };
    // Must come before the sizes, since `texels` reads the clamped density. At density 2, a side
    // of 10.3 units becomes 21 texels, and a side of 0 still gets one.
    texture_->density = clamp(density, 1.0 / 16, 16);
    texture_->width = texels(size.x);
    texture_->height = texels(size.y);
    graphics().painter().backend().allocate(*texture_, nullptr, 0);

    // Clears to transparent within a scope, so the caller's drawing state returns when the
    // constructor ends.
    const DrawInto into(*this);
    draw_clear(colors::black, 0);
}

Vec2 Surface::size() const {
    return texture_ ? texture_->size() : Vec2{};
}

Image Surface::to_image(Vec2 origin) const {
    return to_image(Rect::at({}, size()), origin);
}

Image Surface::to_image(Rect part, Vec2 origin) const {
    return texture_ ? graphics().images().add_copy(texture_, part, origin) : Image();
}

Image Surface::into_image(Vec2 origin) && {
    if (!texture_ || !graphics().painter().backend().has_pixels()) return to_image(origin);
    // The exchange leaves this surface without a texture, so it can no longer draw into what the
    // image now shows.
    return graphics().images().add_surface(std::exchange(texture_, nullptr), origin);
}

Bitmap Surface::to_bitmap() const {
    return texture_ ? graphics().painter().read(texture_, texels_of(*texture_, texture_->area())) : Bitmap();
}

bool Surface::save_png(std::string_view path) const {
    const auto bytes = png();
    return bytes && storage().write(path, *bytes);
}

std::optional<std::string> Surface::png() const {
    return texture_ ? std::optional(encode_png(to_bitmap())) : std::nullopt;
}

void draw_surface(const Surface& surface, const Stamp& stamp) {
    draw_surface_part(surface, Rect::at({}, surface.size()), stamp);
}

void draw_surface_stretched(const Surface& surface, Rect box, Color tint, double alpha) {
    // The check also keeps an empty surface's zero size out of the division. A 100 by 50 surface
    // in a 200 by 200 box gets a scale of (2, 4).
    if (surface) draw_surface(surface, {box.corner(), box.size() / surface.size(), 0, tint, alpha});
}

void draw_surface_part(const Surface& surface, Rect part, const Stamp& stamp) {
    // The part's top left corner is moved to the origin first, so it lands on `stamp.at` and is
    // the point about which the part turns and scales.
    graphics().painter().draw_texture(surface.texture(), part, stamp.transform() * Transform::of(-part.corner()),
                                      stamp.tint, stamp.alpha);
}
