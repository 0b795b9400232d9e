/*
 * Splits a drawing into a mask, which takes the paint, and a base that lies over it. The drawing
 * is rendered twice, with black and with white paint, and the difference between the two tells how
 * much paint shows at each texel. This is done at two sizes, one that fits the tablet and one at
 * double the drawing's own size.
 */
#include "bake/art/paint_set.hpp"

#include <algorithm>

#include "bake/art/bitmaps.hpp"

namespace {

/// The room on the paint tablet's screen that the palette leaves free.
constexpr Vec2 tablet_room{390, 380};
constexpr double density = 2;
/// How many texels the mask reaches under the opaque base, so that no seam opens between them when they are scaled.
constexpr int overlap = 2;

// Light paint is grey in the black coat, and dark paint is grey in the white one. The smaller
// difference leaves part of the cover to the base, as a white or black veil over the mask.
constexpr const char* black_paint =
    ".paint, .paint.dark { fill: #000 !important; } .paint.light { fill: #666 !important; }"
    ".paint:not(.flat), .seam { stroke: #1c1018 !important; }";
constexpr const char* white_paint =
    ".paint, .paint.light { fill: #fff !important; } .paint.dark { fill: #d6d6d6 !important; }"
    ".paint:not(.flat), .seam { stroke: #7c7078 !important; }";

struct Layers {
    Bitmap mask;
    Bitmap base;
};

/// Whatever differs between a black and a white coat is paint showing through; the rest is the base.
Layers separate(const Bitmap& black, const Bitmap& white) {
    Layers layers{black, black};
    std::ranges::fill(layers.mask.texels, 255);
    for (size_t i = 0; i < black.texels.size(); i += 4) {
        const double cover = black.texels[i + 3];
        // Green alone stands for the difference. Opaque light paint goes from 102 to 255, so 153
        // of its cover is paint and 102 is base.
        const double paint = cover * std::max(0, white.texels[i + 1] - black.texels[i + 1]) / 255;
        const double base = cover - paint;
        // The base hides part of the mask, so the mask is strengthened to make up for it: 255 *
        // 153 / (255 - 102) gives 255. Any paint at all keeps the base below 255, so the divisor
        // is not zero.
        layers.mask.texels[i + 3] = paint > 0 ? std::lround(255 * paint / (255 - base)) : 0;
        layers.base.texels[i + 3] = std::lround(base);
        for (size_t channel = i; channel < i + 3 && base > 0; ++channel) {
            // Black paint adds no colour, so what the black coat shows comes from the base alone.
            // For light paint, 102 * 255 / 102 gives white.
            layers.base.texels[channel] = std::lround(std::min(255.0, black.texels[channel] * cover / base));
        }
    }
    return layers;
}

void tuck_mask_under_base(Layers& layers) {
    // Neighbours are read from a copy, or one pass would spread the mask right across the base.
    // The outermost texels are skipped, as they lack a neighbour.
    const Bitmap mask = layers.mask;
    const auto is_painted = [&](int x, int y) { return mask.at(x, y)[3] == 255; };
    for (int y = 1; y < mask.height - 1; ++y) {
        for (int x = 1; x < mask.width - 1; ++x) {
            const bool borders =
                is_painted(x - 1, y) || is_painted(x + 1, y) || is_painted(x, y - 1) || is_painted(x, y + 1);
            // Only texels under an opaque base change, where the mask cannot be seen.
            if (borders && layers.base.at(x, y)[3] == 255) layers.mask.at(x, y)[3] = 255;
        }
    }
}

Layers render_layers(const Drawing& drawing, const Variant& variant, Vec2 size) {
    const auto coated = [&](const char* paint) {
        Svg svg = drawing.in(variant);
        // Added last, so the coat wins over the drawing's own style.
        svg.style += paint;
        return centred(svg.render(drawing.area(), size, density));
    };
    Layers layers = separate(coated(black_paint), coated(white_paint));
    if (!inked_area(layers.mask)) throw std::runtime_error("no shape with the class \"paint\" shows");
    for (int i = 0; i < overlap; ++i) tuck_mask_under_base(layers);
    return layers;
}

// Fits the tablet without changing the proportions: 200 by 100 becomes 390 by 195.
Vec2 painting_size(Vec2 size) {
    const Vec2 fitted = size * std::min(tablet_room.x / size.x, tablet_room.y / size.y);
    return {std::round(fitted.x), std::round(fitted.y)};
}

}  // namespace

Job paint_set_job(const std::string& set, const std::shared_ptr<const Drawing>& drawing, const Variant& variant) {
    const std::string stem = "painting/" + set + "/" + set;
    return {{stem + "_mask.png", stem + "_base.png", stem + "_savesize_mask.png", stem + "_savesize_base.png"},
            drawing->inputs(),
            [=] {
                // The job holds copies of the variant and the shared pointer, so it can run after
                // this function returns. The files must come in the order of the names above: mask
                // then base, tablet size first.
                std::vector<std::string> files;
                for (const Vec2 size : {painting_size(drawing->size()), drawing->size() * 2}) {
                    const Layers layers = render_layers(*drawing, variant, size);
                    files.push_back(encode_png(layers.mask));
                    files.push_back(finished_png(layers.base));
                }
                return files;
            }};
}
