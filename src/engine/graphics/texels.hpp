#pragma once

#include "engine/graphics/backend/backend.hpp"

/// One bit for each texel of a frame: whether it shows anything.
class AlphaMask {
public:
    AlphaMask(const Bitmap& bitmap, TexelBox frame);

    bool covers(int x, int y) const { return bits_[y * row_words_ + x / 64] >> x % 64 & 1; }

private:
    size_t row_words_ = 0;
    std::vector<std::uint64_t> bits_;
};

/// True when the frame is all opaque, and so was left as it is.
bool weight_by_alpha(Bitmap& bitmap, TexelBox frame);
void straighten_alpha(Bitmap& bitmap);

/// Hands one frame to the back end. That frame's colours are left weighted by their alpha.
std::shared_ptr<Texture> make_texture(Bitmap& bitmap, TexelBox frame);
std::shared_ptr<Texture> make_texture(Bitmap bitmap);

/// A texture that stays in its file until it is shown.
std::shared_ptr<Texture> make_packed_texture(std::string png, const PngSummary& summary);

/// Whether that texel shows anything.
bool covers(Texture& texture, int x, int y);

/// The texels of `part`, which is in units: at least one, and none outside the texture.
TexelBox texels_of(const Texture& texture, Rect part);
