/*
 * Measures, crops and pastes bitmaps, and readies them for saving as PNG. Areas are in room units
 * from a bitmap's origin, while pasting works in whole texels, and the density converts between
 * the two. Saving recolours only texels with zero alpha.
 */
#include "bake/art/bitmaps.hpp"

#include <algorithm>
#include <array>

namespace {

/// As far as three halvings of a texture reach.
constexpr int bleed_texels = 8;

int in_texels(double units, const Bitmap& bitmap) {
    return to_int(std::round(units * bitmap.density));
}

/// Gives every clear texel the picture's mean colour, for when it is drawn very small.
void fill_clear_with_mean(Bitmap& bitmap) {
    std::array<std::uint64_t, 3> sums{};
    std::uint64_t weight = 0;
    for (size_t i = 0; i < bitmap.texels.size(); i += 4) {
        for (int channel = 0; channel < 3; ++channel) {
            // Weighted by alpha, so that faint texels barely sway the mean.
            sums[channel] += bitmap.texels[i + channel] * bitmap.texels[i + 3];
        }
        weight += bitmap.texels[i + 3];
    }
    // A wholly clear picture has no mean, and would divide by zero below.
    if (weight == 0) return;
    for (std::uint64_t& sum : sums) sum /= weight;
    for (size_t i = 0; i < bitmap.texels.size(); i += 4) {
        if (bitmap.texels[i + 3] == 0) std::ranges::copy(sums, &bitmap.texels[i]);
    }
}

// Spreads colour outwards from the visible texels, one ring a step, and leaves alpha at zero.
void bleed(Bitmap& bitmap) {
    const int width = bitmap.width;
    const int count = width * bitmap.height;
    std::vector<bool> coloured(count);
    std::vector<int> ring;
    for (int i = 0; i < count; ++i) {
        coloured[i] = bitmap.texels[i * size_t{4} + 3] > 0;
        if (coloured[i]) ring.push_back(i);
    }
    for (int step = 0; step < bleed_texels; ++step) {
        std::vector<int> next_ring;
        for (const int from : ring) {
            const int x = from % width;
            // At a side edge the neighbour is the texel itself, which is coloured and so skipped.
            // A plain step would wrap round to the next row.
            for (const int to :
                 {x > 0 ? from - 1 : from, x < width - 1 ? from + 1 : from, from - width, from + width}) {
                if (to < 0 || to >= count || coloured[to]) continue;
                std::copy_n(&bitmap.texels[from * size_t{4}], 3, &bitmap.texels[to * size_t{4}]);
                coloured[to] = true;
                next_ring.push_back(to);
            }
        }
        ring = std::move(next_ring);
    }
}

}  // namespace

Rect area_of(const Bitmap& bitmap) {
    return Rect::at(-bitmap.origin, {bitmap.width / bitmap.density, bitmap.height / bitmap.density});
}

std::optional<Rect> inked_area(const Bitmap& bitmap) {
    // Right and bottom lie one past the last inked texel, so a right of 0 means that none was
    // found.
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return std::nullopt;
    const double density = bitmap.density;
    return Rect{left / density, top / density, right / density, bottom / density}.moved(-bitmap.origin);
}

Bitmap cropped(const Bitmap& bitmap, const Rect& area) {
    Bitmap result = blank_bitmap(in_texels(area.width(), bitmap), in_texels(area.height(), bitmap), bitmap.density);
    result.origin = -area.corner();
    // With an origin of (10, 10) and an area whose corner is (-4, -4), the shift is (-6, -6). At
    // density 2 the paste starts at texel (-12, -12), which cuts 12 texels off the left and top.
    const Vec2 shift = result.origin - bitmap.origin;
    paste(result, bitmap, in_texels(shift.x, bitmap), in_texels(shift.y, bitmap));
    return result;
}

Bitmap centred(Bitmap bitmap) {
    bitmap.origin = area_of(bitmap).size() / 2;
    return bitmap;
}

void paste(Bitmap& target, const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int width = std::min(x + source.width, target.width) - left;
    if (width <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, target.height); ++row) {
        std::copy_n(source.at(left - x, row - y), width * 4, target.at(left, row));
    }
}

std::string finished_png(Bitmap bitmap) {
    // The mean goes first, since bleeding then overwrites it near the edges. The other way round,
    // it would wipe out the bled colours.
    fill_clear_with_mean(bitmap);
    bleed(bitmap);
    return encode_png(bitmap);
}
