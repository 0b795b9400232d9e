#include "engine/graphics/texture_cache.hpp"

#include <algorithm>

#include "engine/graphics/texels.hpp"

namespace {

size_t bytes_of(const Texture& texture) {
    return static_cast<size_t>(texture.width) * texture.height * 4;
}

void unpack(Texture& texture, Backend& backend) {
    backend.allocate(texture, nullptr, 0);
    decode_png_in_bands(texture.png, [&](Bitmap& band, int top) {
        if (!texture.is_opaque) weight_by_alpha(band, {0, 0, band.width, band.height});
        backend.write(texture, {0, top, band.width, band.height}, band.texels.data());
    });
}

}  // namespace

void TextureCache::make_ready(const std::shared_ptr<Texture>& texture, Backend& backend) {
    if (!texture || texture->png.empty() || !backend.has_pixels()) return;
    texture->last_used = frame_;
    if (texture->storage) return;
    make_room(bytes_of(*texture));
    unpack(*texture, backend);
    unpacked_.push_back(texture);
}

void TextureCache::make_room(size_t bytes) {
    std::erase_if(unpacked_, [](const auto& texture) { return texture.expired(); });
    std::ranges::sort(unpacked_, std::greater(), [](const auto& texture) { return texture.lock()->last_used; });
    for (const auto& texture : unpacked_) bytes += bytes_of(*texture.lock());

    for (; bytes > budget && !unpacked_.empty(); unpacked_.pop_back()) {
        Texture& stalest = *unpacked_.back().lock();
        // What the last frame showed may be still to come in this one.
        if (stalest.last_used >= frame_ - 1) return;
        bytes -= bytes_of(stalest);
        stalest.storage.reset();
    }
}
