/*
 * Wraps a Cairo image surface so that callers draw in room units. The constructor sets up the
 * scale and origin once, and drawing a bitmap adds its own transform only for the length of that
 * call. Bitmaps keep colour apart from alpha while Cairo keeps it multiplied, so texels are
 * converted on the way in and back on the way out.
 */
#include "bake/art/easel.hpp"

#include <stdexcept>

namespace {

constexpr int longest_side = 32000;

/// Cairo keeps a texel as one word: alpha, then red, green and blue multiplied by it.
std::uint32_t* words_of(cairo_surface_t* surface) {
    // Makes Cairo finish any pending drawing, so that the memory is up to date.
    cairo_surface_flush(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

cairo_surface_t* to_surface(const Bitmap& bitmap, const Tint& tint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    std::uint32_t* word = words_of(surface);
    // One running pointer is enough, since a row of four-byte texels has no padding.
    for (size_t i = 0; i < bitmap.texels.size(); i += 4) {
        const std::uint8_t* texel = &bitmap.texels[i];
        const double opacity = texel[3] * tint.alpha / 255;
        const auto scaled = [&](double value) {
            // Clamping before the multiplication keeps each colour from exceeding the alpha, as
            // Cairo's format requires. A channel of 200 at alpha 128 becomes 100.
            return static_cast<std::uint32_t>(clamp(value, 0, 255) * opacity + 0.5);
        };
        *word++ = scaled(255) << 24 | scaled(texel[0] * tint.red) << 16 | scaled(texel[1] * tint.green) << 8 |
                  scaled(texel[2] * tint.blue);
    }
    // Tells Cairo that the texels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

Easel::Easel(const Rect& area, double density) : origin_(-area.corner()), density_(density) {
    const int width = to_int(area.width() * density + 0.5);
    const int height = to_int(area.height() * density + 0.5);
    if (width < 1 || height < 1 || width > longest_side || height > longest_side) {
        throw std::runtime_error("the picture is empty or far too large");
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    pen_.reset(cairo_create(surface));
    // The pen holds its own reference, so the surface lives as long as the pen.
    cairo_surface_destroy(surface);
    // A surface that could not be made gives a pen in an error state, so one check covers both.
    if (cairo_status(pen()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    cairo_scale(pen(), density, density);
    // The corner of the area lands on texel (0, 0): with a corner at -10 and density 2, x = -10
    // maps to 0 and x = 0 to 20.
    cairo_translate(pen(), origin_.x, origin_.y);
}

void Easel::draw(const Bitmap& bitmap, const Transform& placed, const Tint& tint) {
    // The added scale turns texels into room units before the caller's transform applies.
    const auto [x_axis, y_axis, origin] = placed * Transform::of({}, both(1 / bitmap.density));
    // A flattened map would put the pen out of order for good.
    if (nearly(x_axis.x * y_axis.y, x_axis.y * y_axis.x)) return;

    const cairo_matrix_t matrix{x_axis.x, x_axis.y, y_axis.x, y_axis.y, origin.x, origin.y};
    cairo_surface_t* source = to_surface(bitmap, tint);
    cairo_save(pen());
    cairo_transform(pen(), &matrix);
    cairo_set_source_surface(pen(), source, 0, 0);
    cairo_paint(pen());
    cairo_restore(pen());
    cairo_surface_destroy(source);
}

Bitmap Easel::bitmap() const {
    cairo_surface_t* surface = cairo_get_target(pen());
    Bitmap result =
        blank_bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), density_);
    result.origin = origin_;
    const std::uint32_t* word = words_of(surface);
    for (size_t i = 0; i < result.texels.size(); i += 4, ++word) {
        const std::uint32_t alpha = *word >> 24;
        // Clear texels stay as the blank bitmap has them, and the division below never meets a
        // zero.
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = *word >> (16 - 8 * channel) & 255;
            // Undoes the multiplication, rounded to the nearest step before the cut to a whole
            // number. A value of 100 at alpha 128 comes back as 199, so faint colours may shift
            // slightly.
            result.texels[i + channel] = std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        result.texels[i + 3] = alpha;
    }
    return result;
}
