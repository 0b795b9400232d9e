#include "engine/graphics/texels.hpp"

#include <algorithm>

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/painter.hpp"

AlphaMask::AlphaMask(const Bitmap& bitmap, TexelBox frame)
    : row_words_((frame.width + 63) / 64), bits_(row_words_ * frame.height) {
    std::uint64_t* word = bits_.data();
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; x += 64) {
            const std::uint8_t* alpha = bitmap.at(frame.x + x, frame.y + y) + 3;
            std::uint64_t bits = 0;
            for (int bit = std::min(64, frame.width - x) - 1; bit >= 0; --bit) bits = bits << 1 | (alpha[bit * 4] != 0);
            *word++ = bits;
        }
    }
}

bool weight_by_alpha(Bitmap& bitmap, TexelBox frame) {
    bool is_opaque = true;
    for (int y = 0; y < frame.height; ++y) {
        std::uint8_t* texel = bitmap.at(frame.x, frame.y + y);
        for (int x = 0; x < frame.width; ++x, texel += 4) {
            const unsigned alpha = texel[3];
            if (alpha == 255) continue;
            is_opaque = false;
            if (alpha == 0) {
                std::fill_n(texel, 4, 0);
            } else {
                for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * alpha + 127) / 255;
            }
        }
    }
    return is_opaque;
}

void straighten_alpha(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.texels.data() + bitmap.texels.size();
    for (std::uint8_t* texel = bitmap.texels.data(); texel != end; texel += 4) {
        const unsigned alpha = texel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            texel[channel] = std::min(255U, (texel[channel] * 255 + alpha / 2) / alpha);
        }
    }
}

std::shared_ptr<Texture> make_texture(Bitmap& bitmap, TexelBox frame) {
    auto texture = std::make_shared<Texture>(
        Texture{frame.width, frame.height, bitmap.density, find_ink(bitmap, frame.x, frame.width)});
    texture->is_opaque = weight_by_alpha(bitmap, frame);
    graphics().painter().backend().allocate(*texture, bitmap.at(frame.x, frame.y), bitmap.width);
    return texture;
}

std::shared_ptr<Texture> make_texture(Bitmap bitmap) {
    return make_texture(bitmap, {0, 0, bitmap.width, bitmap.height});
}

std::shared_ptr<Texture> make_packed_texture(std::string png, const PngSummary& summary) {
    const Bitmap& layout = summary.layout;
    return std::make_shared<Texture>(
        Texture{layout.width, layout.height, layout.density, summary.ink, summary.is_opaque, std::move(png)});
}

bool covers(Texture& texture, int x, int y) {
    if (!texture.mask && !texture.is_opaque && !texture.png.empty()) {
        const std::optional<Bitmap> bitmap = decode_png(texture.png);
        if (bitmap) texture.mask = std::make_shared<AlphaMask>(*bitmap, TexelBox{0, 0, texture.width, texture.height});
    }
    return !texture.mask || texture.mask->covers(x, y);
}

TexelBox texels_of(const Texture& texture, Rect part) {
    const auto texel = [&](double units, int low, int high) {
        return to_int(clamp(std::round(units * texture.density), low, high));
    };
    const int x = texel(part.left, 0, texture.width - 1);
    const int y = texel(part.top, 0, texture.height - 1);
    return {x, y, texel(part.right, x + 1, texture.width) - x, texel(part.bottom, y + 1, texture.height) - y};
}
