#pragma once

#include <array>
#include <functional>

#include "engine/graphics/backend/backend.hpp"
#include "engine/graphics/bitmap.hpp"

/// One bit for each texel of a frame: whether it shows anything.
class AlphaMask {
public:
    AlphaMask(const Bitmap& bitmap, TexelBox frame);
    /// Of a picture in its file, which is read a few rows at a time.
    explicit AlphaMask(std::string_view png);

    /// Rows that could not be read count as covered.
    bool covers(int x, int y) const { return y >= rows_ || (bits_[y * row_words_ + x / 64] >> x % 64 & 1); }

private:
    void add_rows(const Bitmap& bitmap, TexelBox rows, int top);

    size_t row_words_ = 0;
    int rows_ = 0;
    std::vector<std::uint64_t> bits_;
};

/// A large box of opaque texels about the middle of a picture whose rows come from the top, one at a time. Each row
/// is read only as far as it is opaque on either side of the middle, so that a picture that is mostly clear costs
/// little.
class OpaquePart {
public:
    OpaquePart(int width, int height) : width_(width), middle_{width / 2, height / 2} {}

    void add_row(const std::uint8_t* row);
    /// In texels; empty when the middle is not opaque.
    TexelBox largest() const;

private:
    int width_;
    std::array<int, 2> middle_;
    /// For each row, where it is opaque on either side of the middle column: from and up to.
    std::vector<std::array<int, 2>> runs_;
};

/// True when the frame is all opaque, and so was left as it is.
bool weight_by_alpha(Bitmap& bitmap, TexelBox frame);
void straighten_alpha(Bitmap& bitmap);

/// Hands one frame to the back end. That frame's colours are left weighted by their alpha.
std::shared_ptr<Texture> make_texture(Bitmap& bitmap, TexelBox frame);
std::shared_ptr<Texture> make_texture(Bitmap bitmap);

/// A texture that stays in its file until it is shown.
std::shared_ptr<Texture> make_packed_texture(std::string png, const PngSummary& summary);

/// Takes the rows of a picture, weighted by alpha, from the top, and passes on those of a smaller one as they come.
class Shrinker {
public:
    using Take = std::function<void(const std::uint8_t* row, int y)>;

    /// Up to this many texels to one, a linear filter does not yet shimmer.
    static constexpr double most_texels_sampled = 2.4;

    /// No side may grow. A little smaller, each texel of the result is what a linear filter reads at its centre, so
    /// that the picture looks as it does drawn from the full texels. Much smaller, each is the mean of the area that
    /// it covers, as in a mipmap, so that lines finer than a texel blend in instead of shimmering.
    static std::unique_ptr<Shrinker> make(int from_width, int from_height, int to_width, int to_height, Take take);
    virtual ~Shrinker() = default;

    /// Each of the full width.
    virtual void add_row(const std::uint8_t* row) = 0;
};

/// A picture's texels as they are in its file, with straight alpha.
Bitmap texels_in_file(const Texture& texture, TexelBox box);

/// Whether that texel shows anything. The mask of what shows is made at the first question.
bool covers(const std::shared_ptr<Texture>& texture, int x, int y);

/// The texels of `part`, which is in units: at least one, and none outside the texture.
TexelBox texels_of(const Texture& texture, Rect part);
