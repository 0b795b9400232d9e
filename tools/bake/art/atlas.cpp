/*
 * Packs pictures into rows on one texture. Pictures with equal texels are reduced to one, the
 * distinct ones are sorted and given spots in texels, and only then is the texture made and
 * filled. Places come back in the order of the input, in room units.
 */
#include "bake/art/atlas.hpp"

#include <algorithm>
#include <stdexcept>

#include "bake/art/bitmaps.hpp"

namespace {

constexpr int longest_side = 4096;
/// Keeps neighbours out of each other when the texture is drawn small.
constexpr int gap = 8;

struct Spot {
    int x = 0;
    int y = 0;
};

int row_width(const std::vector<const Bitmap*>& pictures) {
    double area = 0;
    int widest = 1;
    for (const Bitmap* picture : pictures) {
        area += (picture->width + gap) * (picture->height + gap);
        widest = std::max(widest, picture->width + gap);
    }
    // About a fifth wider than a square of the same area: a total of 1,000,000 texels gives 1200.
    // The widest picture always fits, even past the longest side, which the constructor then
    // refuses.
    return std::max(widest, std::min(to_int(std::sqrt(area) * 1.2), longest_side));
}

}  // namespace

Atlas::Atlas(const std::vector<Bitmap>& pictures, double density) {
    std::vector<const Bitmap*> distinct;
    const auto find_twin = [&](const Bitmap& picture) {
        return std::ranges::find_if(distinct, [&](const Bitmap* other) {
            return other->width == picture.width && other->texels == picture.texels;
        });
    };
    for (const Bitmap& picture : pictures) {
        if (find_twin(picture) == distinct.end()) distinct.push_back(&picture);
    }
    // Tallest first, so that a row wastes little height under its shorter pictures.
    std::ranges::stable_sort(distinct, std::greater{}, &Bitmap::height);

    const int width = row_width(distinct);
    int height = 1;
    std::vector<Spot> spots;
    Spot next;
    for (const Bitmap* picture : distinct) {
        // A new row starts below everything placed so far.
        if (next.x + picture->width + gap > width) next = {0, height};
        spots.push_back({next.x + gap / 2, next.y + gap / 2});
        next.x += picture->width + gap;
        height = std::max(height, next.y + picture->height + gap);
    }
    if (std::max(width, height) > longest_side) throw std::runtime_error("the parts do not fit one texture");

    texture = blank_bitmap(width, height, density);
    for (const Bitmap& picture : pictures) {
        const auto [x, y] = spots[find_twin(picture) - distinct.begin()];
        paste(texture, picture, x, y);
        places.push_back(Rect::at({x / density, y / density}, area_of(picture).size()));
    }
}
