#pragma once

#include "engine/graphics/backend/backend.hpp"

/// One bit for each texel of a frame: whether it shows anything.
class AlphaMask {
public:
    /// Covers everything.
    AlphaMask() = default;
    AlphaMask(const Bitmap& bitmap, TexelBox frame);

    bool covers(int x, int y) const { return bits_.empty() || (bits_[y * row_words_ + x / 64] >> x % 64 & 1); }

private:
    size_t row_words_ = 0;
    std::vector<std::uint64_t> bits_;
};

Bitmap blank_bitmap(int width, int height, double density);
void straighten_alpha(Bitmap& bitmap);

/// Hands one frame to the back end. That frame's colours are left weighted by their alpha.
std::shared_ptr<Texture> make_texture(Bitmap& bitmap, TexelBox frame);
std::shared_ptr<Texture> make_texture(Bitmap bitmap);

/// The texels of `part`, which is in units: at least one, and none outside the texture.
TexelBox texels_of(const Texture& texture, Rect part);

/// The least box that holds both.
Rect joined(const Rect& a, const Rect& b);
