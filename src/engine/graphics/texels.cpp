/*
 * Prepares texels between picture files and the back end: it weights colours by alpha and back,
 * builds textures, records which texels show, finds an opaque box and shrinks pictures. A decoded
 * bitmap goes through `make_texture`, which weights one frame in place before the back end gets
 * it, while a packed texture just keeps its file's bytes. Shrinking is a stream: rows enter from
 * the top through `add_row`, and finished ones leave through `Take` within that same call, so that
 * only a few rows are held at once. Hit tests go through `covers`, which stores the mask it makes
 * in the texture.
 */
#include "engine/graphics/texels.hpp"

#include <algorithm>
#include <cstring>

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/painter.hpp"

// Each row takes whole words: 70 texels need (70 + 63) / 64 = 2. `bits_` is sized from
// `row_words_`, so the class has to declare it after that member.
AlphaMask::AlphaMask(const Bitmap& bitmap, TexelBox frame)
    : row_words_((frame.width + 63) / 64), rows_(frame.height), bits_(row_words_ * frame.height) {
    add_rows(bitmap, frame, 0);
}

AlphaMask::AlphaMask(std::string_view png) {
    decode_png_in_bands(png, [&](Bitmap& band, int top) {
        if (top == 0) row_words_ = (band.width + 63) / 64;
        // Counts the rows decoded so far. If the bands stop early, the rows below stay outside the
        // mask and `covers` answers true for them.
        rows_ = top + band.height;
        bits_.resize(row_words_ * rows_);
        add_rows(band, {0, 0, band.width, band.height}, top);
    });
}

/// Those of `rows` of the bitmap, from row `top` of the frame on.
void AlphaMask::add_rows(const Bitmap& bitmap, TexelBox rows, int top) {
    std::uint64_t* word = &bits_[row_words_ * top];
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; x += 64) {
            const std::uint8_t* alpha = bitmap.at(rows.x + x, rows.y + y) + 3;
            std::uint64_t bits = 0;
            // Runs from the highest bit down, so that the texel at x ends up in bit x % 64, where
            // `covers` looks for it. The last word of a row may hold fewer than 64 texels, and its
            // upper bits stay 0.
            for (int bit = std::min(64, rows.width - x) - 1; bit >= 0; --bit) bits = bits << 1 | (alpha[bit * 4] != 0);
            *word++ = bits;
        }
    }
}

// Walks outwards from the middle column. In a row 8 wide that is opaque from 2 to 5, the middle is
// 4 and the run is {2, 6}. A row that is clear in the middle still stores an empty run, since
// `largest` finds rows by their index.
void OpaquePart::add_row(const std::uint8_t* row) {
    const auto is_opaque = [&](int x) { return row[x * 4 + 3] == 255; };
    int from = middle_[0];
    int to = from;
    if (is_opaque(from)) {
        while (from > 0 && is_opaque(from - 1)) --from;
        while (++to < width_ && is_opaque(to)) {
        }
    }
    runs_.push_back({from, to});
}

/// Grows from the middle row, a row at a time, to the side that narrows it least.
TexelBox OpaquePart::largest() const {
    const int rows = static_cast<int>(runs_.size());
    if (middle_[1] >= rows) return {};
    int top = middle_[1];
    int bottom = top + 1;
    auto [left, right] = runs_[top];
    TexelBox best{left, top, right - left, 1};
    if (right <= left) return {};
    const auto narrowed = [&](int row) {
        return std::array{std::max(left, runs_[row][0]), std::min(right, runs_[row][1])};
    };
    while (top > 0 || bottom < rows) {
        const std::array up = top > 0 ? narrowed(top - 1) : std::array{0, 0};
        const std::array down = bottom < rows ? narrowed(bottom) : std::array{0, 0};
        // A side that has run out of rows counts as 0 wide, and rows that share no column come out
        // at 0 or less, so the loop ends once neither side can be added. A tie goes up.
        const bool goes_up = up[1] - up[0] >= down[1] - down[0];
        const std::array<int, 2> next = goes_up ? up : down;
        if (next[1] <= next[0]) break;
        (goes_up ? top : bottom) += goes_up ? -1 : 1;
        left = next[0];
        right = next[1];
        // The box only gets narrower as it grows taller, so the best one is kept apart. With runs
        // {1, 7}, {0, 8} and {3, 5}, the middle row has 8 texels, with the row above 6 x 2 = 12,
        // and all three only 2 x 3 = 6, so the 12 win.
        if (std::int64_t{right - left} * (bottom - top) > std::int64_t{best.width} * best.height) {
            best = {left, top, right - left, bottom - top};
        }
    }
    return best;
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
                // Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. No
                // channel ends up above its alpha.
                for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * alpha + 127) / 255;
            }
        }
    }
    return is_opaque;
}

// Cannot bring back what rounding lost: the 100 that 200 became at alpha 128 returns as (25500 +
// 64) / 128 = 199. Alpha 0 is skipped because it would divide by zero.
void straighten_alpha(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.texels.data() + bitmap.texels.size();
    for (std::uint8_t* texel = bitmap.texels.data(); texel != end; texel += 4) {
        const unsigned alpha = texel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // A channel above its alpha would pass 255 and wrap around in the byte: 130 at alpha
            // 128 gives 259.
            texel[channel] = std::min(255U, (texel[channel] * 255 + alpha / 2) / alpha);
        }
    }
}

// The weighting changes the caller's bitmap, so a frame may be handed over only once and frames
// must not overlap, or the shared texels are darkened twice.
std::shared_ptr<Texture> make_texture(Bitmap& bitmap, TexelBox frame) {
    auto texture = std::make_shared<Texture>(
        Texture{frame.width, frame.height, bitmap.density, find_ink(bitmap, frame.x, frame.width)});
    texture->is_opaque = weight_by_alpha(bitmap, frame);
    // Comes after the weighting, since it is given the bitmap's own texels. The width is that of
    // the whole bitmap, so a frame in a wider sheet need not be cut out first.
    graphics().painter().backend().allocate(*texture, bitmap.at(frame.x, frame.y), bitmap.width);
    return texture;
}

std::shared_ptr<Texture> make_texture(Bitmap bitmap) {
    return make_texture(bitmap, {0, 0, bitmap.width, bitmap.height});
}

// Nothing is decoded here and the back end is not called. The `png` that is kept is also how
// `mask_of` and `TextureCache::request` tell a packed texture from others.
std::shared_ptr<Texture> make_packed_texture(std::string png, const PngSummary& summary) {
    const Bitmap& layout = summary.layout;
    return std::make_shared<Texture>(
        Texture{layout.width, layout.height, layout.density, summary.ink, summary.is_opaque, std::move(png)});
}

namespace {

/// Red, green, blue and alpha, worked on at once.
using Channels = float __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

Channels channels_at(const std::uint8_t* texel) {
    Bytes bytes;
    std::memcpy(&bytes, texel, sizeof bytes);
    return __builtin_convertvector(bytes, Channels);
}

/// Each texel of the result is within range but for rounding.
void put_texel(Channels channels, std::uint8_t* texel) {
    const Channels highest{255, 255, 255, 255};
    // The conversion to bytes cuts off the fraction, so adding a half rounds to the nearest. The
    // limit comes before it, as a float beyond a byte's range has no defined result.
    const Channels rounded = channels + 0.5F;
    const Bytes bytes = __builtin_convertvector(rounded < highest ? rounded : highest, Bytes);
    std::memcpy(texel, &bytes, sizeof bytes);
}

// Blends two neighbouring texels in each direction. A row of the result is finished as soon as the
// lower of its two source rows is in, so two narrowed rows are all it has to remember.
class Sampler : public Shrinker {
public:
    Sampler(int from_width, int from_height, int to_width, int to_height, Take take)
        : columns_(taps(from_width, to_width)),
          rows_(taps(from_height, to_height)),
          take_(std::move(take)),
          previous_(to_width),
          current_(to_width),
          finished_(static_cast<size_t>(to_width) * 4) {}

    void add_row(const std::uint8_t* row) override {
        // Each row is narrowed once, for the one or two rows of the result that read it.
        std::swap(previous_, current_);
        for (size_t x = 0; x < columns_.size(); ++x) {
            const Tap& column = columns_[x];
            const Channels left = channels_at(row + static_cast<size_t>(column.first) * 4);
            current_[x] = left + column.weight * (channels_at(row + static_cast<size_t>(column.second) * 4) - left);
        }
        for (; next_ < rows_.size() && rows_[next_].second == row_; ++next_) finish_row();
        ++row_;
    }

private:
    /// Where a linear filter reads: two texels side by side, and how much of the second it takes.
    struct Tap {
        int first = 0;
        int second = 0;
        float weight = 0;
    };

    static std::vector<Tap> taps(int from, int to) {
        std::vector<Tap> taps(to);
        for (int i = 0; i < to; ++i) {
            // From 3 texels to 2, the centres are 0.25 and 1.75, so the second result blends
            // texels 1 and 2 with 0.75 of the latter. With a weight of 0 both reads are the same
            // texel, so no row is waited for in vain.
            const double centre = std::max(0.0, (i + 0.5) * from / to - 0.5);
            const int first = std::min(static_cast<int>(centre), from - 1);
            const double weight = std::min(centre - first, 1.0);
            taps[i] = {first, weight > 0 && first + 1 < from ? first + 1 : first, static_cast<float>(weight)};
        }
        return taps;
    }

    void finish_row() {
        const Tap& tap = rows_[next_];
        const std::vector<Channels>& top = tap.first == row_ ? current_ : previous_;
        for (size_t x = 0; x < top.size(); ++x) {
            put_texel(top[x] + tap.weight * (current_[x] - top[x]), &finished_[x * 4]);
        }
        take_(finished_.data(), static_cast<int>(next_));
    }

    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    Take take_;
    int row_ = 0;
    size_t next_ = 0;
    /// The last two rows, narrowed to the width of the result.
    std::vector<Channels> previous_;
    std::vector<Channels> current_;
    std::vector<std::uint8_t> finished_;
};

// Adds up areas instead of sampling. Each source row is split between the row of the result that
// it starts in and the one below, and both are summed at the source's full width until the upper
// one is complete.
class Averager : public Shrinker {
public:
    Averager(int from_width, int from_height, int to_width, int to_height, Take take)
        : columns_(shares(from_width, to_width)),
          rows_(shares(from_height, to_height)),
          take_(std::move(take)),
          this_row_(from_width),
          next_row_(from_width),
          narrowed_(to_width + 1),
          finished_(static_cast<size_t>(to_width) * 4) {}

    void add_row(const std::uint8_t* row) override {
        const Share share = rows_[row_++];
        for (size_t x = 0; x < this_row_.size(); ++x, row += 4) {
            const Channels texel = channels_at(row);
            this_row_[x] += share.weight * texel;
            next_row_[x] += share.rest * texel;
        }
        const bool is_last = row_ == static_cast<int>(rows_.size());
        // As no side grows, `first` moves on by at most one for each source row, so no row of the
        // result is passed over.
        if (is_last || rows_[row_].first != share.first) finish_row(share.first);
    }

private:
    /// How much of a texel falls on the first texel of the result that it touches, and how much on the next.
    struct Share {
        int first = 0;
        float weight = 0;
        float rest = 0;
    };

    /// In units of a whole texel of the result, so that all that falls on one adds up to 1.
    static std::vector<Share> shares(int from, int to) {
        std::vector<Share> shares(from);
        for (int i = 0; i < from; ++i) {
            // In 1 / (from x to) of the whole, a texel of `from` is `to` long and one of the result `from` long.
            const std::int64_t start = std::int64_t{i} * to;
            const std::int64_t first = start / from;
            // From 5 texels to 2, texel 2 spans 4 to 6 and the first result ends at 5, so it gives
            // 0.2 to each side. The first result then gets 0.4 + 0.4 + 0.2 = 1.
            const std::int64_t on_first = std::min(start + to, (first + 1) * from) - start;
            shares[i] = {static_cast<int>(first), static_cast<float>(on_first) / static_cast<float>(from),
                         static_cast<float>(to - on_first) / static_cast<float>(from)};
        }
        return shares;
    }

    void finish_row(int y) {
        std::ranges::fill(narrowed_, Channels{});
        for (size_t x = 0; x < columns_.size(); ++x) {
            const Share& column = columns_[x];
            narrowed_[column.first] += column.weight * this_row_[x];
            // For the last column this is one past the result, which is why `narrowed_` has a
            // spare entry; what it adds there is 0.
            narrowed_[column.first + 1] += column.rest * this_row_[x];
        }
        for (size_t x = 0; x < finished_.size() / 4; ++x) put_texel(narrowed_[x], &finished_[x * 4]);
        take_(finished_.data(), y);
        // What has spilled into the row below becomes its beginning. The other buffer must be
        // cleared, since `add_row` adds to what is there.
        std::swap(this_row_, next_row_);
        std::ranges::fill(next_row_, Channels{});
    }

    std::vector<Share> columns_;
    std::vector<Share> rows_;
    Take take_;
    int row_ = 0;
    /// Rows of the result at full width, which the texels that fall on them are added to.
    std::vector<Channels> this_row_;
    std::vector<Channels> next_row_;
    std::vector<Channels> narrowed_;
    std::vector<std::uint8_t> finished_;
};

}  // namespace

std::unique_ptr<Shrinker> Shrinker::make(int from_width, int from_height, int to_width, int to_height, Take take) {
    // One side beyond the limit is enough for averaging: 240 by 240 to 100 by 100 is sampled, 250
    // by 240 is averaged.
    const bool is_slight =
        from_width <= to_width * most_texels_sampled && from_height <= to_height * most_texels_sampled;
    if (is_slight) return std::make_unique<Sampler>(from_width, from_height, to_width, to_height, std::move(take));
    return std::make_unique<Averager>(from_width, from_height, to_width, to_height, std::move(take));
}

Bitmap texels_in_file(const Texture& texture, TexelBox box) {
    Bitmap part = blank_bitmap(box.width, box.height, texture.density);
    if (box.x + box.width > texture.width || box.y + box.height > texture.height) return part;
    decode_png_in_bands(texture.png, [&](Bitmap& band, int top) {
        // Copies only the rows that the band and the box share. Rows that are never decoded stay
        // as `blank_bitmap` made them.
        for (int y = std::max(box.y, top); y < std::min(box.y + box.height, top + band.height); ++y) {
            std::copy_n(band.at(box.x, y - top), box.width * 4, part.at(0, y - box.y));
        }
    });
    return part;
}

namespace {

/// Null where every texel counts as covered: a picture that is all opaque, or has no texels to look at.
std::shared_ptr<const AlphaMask> mask_of(const std::shared_ptr<Texture>& texture) {
    if (texture->is_opaque) return nullptr;
    // The file goes before the storage, which may be absent or coarser than the file, while the
    // mask needs a bit for each texel at full size.
    if (!texture->png.empty()) return std::make_shared<AlphaMask>(texture->png);
    Painter& painter = graphics().painter();
    if (!texture->storage || !painter.backend().has_pixels()) return nullptr;
    const Bitmap bitmap = painter.read(texture, {0, 0, texture->width, texture->height});
    return std::make_shared<AlphaMask>(bitmap, TexelBox{0, 0, bitmap.width, bitmap.height});
}

}  // namespace

bool covers(const std::shared_ptr<Texture>& texture, int x, int y) {
    // A null mask is looked for again at each question, which is cheap, as `mask_of` returns null
    // before it decodes or reads back anything.
    if (!texture->mask) texture->mask = mask_of(texture);
    return !texture->mask || texture->mask->covers(x, y);
}

TexelBox texels_of(const Texture& texture, Rect part) {
    const auto texel = [&](double units, int low, int high) {
        return to_int(clamp(std::round(units * texture.density), low, high));
    };
    // The start stops one short of the edge to leave room for a texel. In a texture 10 wide at
    // density 2, units 1.2 to 3.3 give texels 2 to 7, and a part far to the right gives the last
    // texel alone.
    const int x = texel(part.left, 0, texture.width - 1);
    const int y = texel(part.top, 0, texture.height - 1);
    return {x, y, texel(part.right, x + 1, texture.width) - x, texel(part.bottom, y + 1, texture.height) - y};
}
