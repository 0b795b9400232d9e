#include "engine/graphics/texture_cache.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/texels.hpp"

namespace {

/// Texels to a unit, beyond the pixels that a picture is drawn at. A texel for each pixel would blur a picture that
/// stands between two pixels, since both filtering and shrinking soften it; this keeps it as crisp as its file, and a
/// slight zoom needs no new unpacking.
constexpr double margin = 1.3;
/// Densities are chosen in these steps, so that a picture drawn at a slightly different size is unpacked the same.
constexpr double density_step = 1.0 / 8;
/// Unpacking more coarsely than this saves too little memory to be worth the time.
constexpr double least_saving = 0.85;

size_t bytes_of(const Texture& texture) {
    return static_cast<size_t>(texture.stored_width()) * texture.stored_height() * 4;
}

/// So many frames a new room has to draw its pictures, before those of the last room are dropped.
constexpr int frames_to_settle = 2;

void drop(Texture& texture) {
    texture.storage.reset();
    texture.drawn_density = 0;
}

/// So long a picture must have been drawn much smaller than it is unpacked, before it is unpacked again.
constexpr int frames_before_shrinking = 60;

/// As coarse as it may be when drawn at that many pixels to a unit; 0 for its file's own density. Shrunk a long way
/// it is halved a whole number of times, since a mean over a fractional number of texels leaves fine lines beating.
double density_to_unpack(const Texture& texture, double drawn_density) {
    const double least = drawn_density * margin;
    if (least == 0 || least >= texture.density * least_saving) return 0;
    if (texture.density <= least * Shrinker::most_texels_sampled) return std::ceil(least / density_step) * density_step;
    double density = texture.density;
    while (density / 2 >= least) density /= 2;
    return density;
}

}  // namespace

void TextureCache::request(const std::shared_ptr<Texture>& texture, Backend& backend) {
    if (!texture || texture->png.empty() || !backend.has_pixels()) return;
    unpacker_.hand_over(backend);
    texture->last_used = frame_;
    const bool is_sharp_enough = texture->unpacked_density == 0 || texture->drawn_density <= texture->unpacked_density;
    const bool is_unpacked = texture->storage || unpacker_.is_unpacking(*texture);
    if (is_unpacked && is_sharp_enough) return;
    if (is_unpacked) {
        // A zoom that outgrew the margin may go on, so it is unpacked as sharp as its file allows.
        unpacker_.finish(*texture, backend);
        texture->storage.reset();
        texture->drawn_density = texture->density;
    }
    texture->unpacked_density = density_to_unpack(*texture, texture->drawn_density);
    texture->coarse_frames = 0;
    make_room(bytes_of(*texture));
    unpacker_.start(texture);
    unpacked_.push_back(texture);
    // It may now be coarser or finer than when it was last drawn, which then no longer shows what it would.
    ++texture->version;
}

void TextureCache::make_ready(const std::shared_ptr<Texture>& texture, Backend& backend) {
    request(texture, backend);
    if (texture) unpacker_.finish(*texture, backend);
}

void TextureCache::end_frame(Backend& backend) {
    unpacker_.finish_all(backend);
    ++frame_;
    if (room_began_ && frame_ >= *room_began_ + frames_to_settle) drop_unused_since(*std::exchange(room_began_, {}));
    for (const auto& entry : unpacked_) {
        const std::shared_ptr<Texture> texture = entry.lock();
        if (!texture || !texture->storage || texture->drawn_this_frame == 0) continue;
        const double coarser = density_to_unpack(*texture, texture->drawn_this_frame);
        const bool is_too_fine = coarser > 0 && coarser < texture->stored_density() * least_saving;
        texture->coarse_frames = is_too_fine ? texture->coarse_frames + 1 : 0;
        if (texture->coarse_frames >= frames_before_shrinking) {
            texture->storage.reset();
            texture->drawn_density = texture->drawn_this_frame;
            texture->coarse_frames = 0;
        }
        texture->drawn_this_frame = 0;
    }
}

void TextureCache::make_room(size_t bytes) {
    std::erase_if(unpacked_, [this](const auto& entry) {
        const std::shared_ptr<Texture> texture = entry.lock();
        return !texture || (!texture->storage && !unpacker_.is_unpacking(*texture));
    });
    std::ranges::sort(unpacked_, std::greater(), [](const auto& texture) { return texture.lock()->last_used; });
    for (const auto& texture : unpacked_) bytes += bytes_of(*texture.lock());

    for (; bytes > budget && !unpacked_.empty(); unpacked_.pop_back()) {
        Texture& stalest = *unpacked_.back().lock();
        // What the last frame showed may be still to come in this one.
        if (stalest.last_used >= frame_ - 1) return;
        bytes -= bytes_of(stalest);
        drop(stalest);
    }
}

void TextureCache::begin_room() {
    room_began_ = frame_;
}

void TextureCache::drop_unused_since(std::int64_t frame) {
    for (const auto& entry : unpacked_) {
        const std::shared_ptr<Texture> texture = entry.lock();
        if (texture && texture->last_used < frame) drop(*texture);
    }
}
