/*
 * Turns PNG bytes into RGBA bitmaps and back, using libspng. Besides the texels a file carries a
 * density, stored as its resolution, and a JSON text with the origin, the frames, the opacity and
 * the ink, which encoding writes and reading checks before use. Reading starts with one shared
 * step that refuses oversized or damaged files, and then goes on to a summary without texels, to
 * bands of rows, or to the whole picture.
 */
#include "engine/graphics/bitmap.hpp"

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/storage/record.hpp"

namespace {

constexpr std::uint32_t longest_side = 16384;
// At four bytes a texel this allows 8192 by 8192, so a picture with the longest side can measure
// at most 4096 the other way.
constexpr size_t most_bytes = 256 << 20;
constexpr size_t most_chunk_bytes = 4 << 20;
constexpr int band_bytes = 256 << 10;

/// The resolution that stands for one texel a unit. It is 254 dpi, so that the 72, 96 or 300 dpi that other programs
/// write are not taken for a density.
constexpr std::uint32_t texels_per_metre = 10000;
constexpr std::uint32_t density_step = texels_per_metre / 100;
constexpr double highest_density = 16;

constexpr std::string_view layout_keyword = "Layout";

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

double read_density(spng_ctx* png) {
    spng_phys resolution{};
    if (spng_get_phys(png, &resolution) != 0 || resolution.unit_specifier != 1) return 1;
    const double density = static_cast<double>(resolution.ppu_x) / texels_per_metre;
    // Only whole hundredths up to 16 are believed: 15000 gives 1.5, while 2835, which is 72 dpi,
    // is no multiple of 100 and gives 1.
    return resolution.ppu_x % density_step == 0 && density > 0 && density <= highest_density ? density : 1;
}

Record read_layout(spng_ctx* png) {
    std::uint32_t count = 0;
    // The first call only counts the texts, and the second fills the array. The strings remain the
    // decoder's, so they are parsed while it lives.
    if (spng_get_text(png, nullptr, &count) != 0) return {};
    std::vector<spng_text> texts(count);
    if (spng_get_text(png, texts.data(), &count) != 0) return {};
    for (const spng_text& text : texts) {
        if (text.keyword == layout_keyword && text.text) return parse_json(text.text).value_or(Value{}).record();
    }
    return {};
}

void apply_layout(const Record& layout, Bitmap& bitmap) {
    constexpr double farthest = 1e6;
    bitmap.origin = {clamp(layout.number("x"), -farthest, farthest), clamp(layout.number("y"), -farthest, farthest)};
    const int frames = layout.integer("frames", 1);
    // The frames share the width equally: 120 texels can hold 4 frames, but a claim of 7 is taken
    // as 1. Testing for more than 0 first keeps the remainder from dividing by zero. The width
    // must be set already, as `open_png` does.
    bitmap.frames = frames > 0 && bitmap.width % frames == 0 ? frames : 1;
}

std::uint32_t big_endian(std::string_view bytes) {
    std::uint32_t number = 0;
    // The bytes 0, 0, 1, 44 give 300. They are taken as unsigned, since a negative `char` would
    // set all the higher bits.
    for (const unsigned char byte : bytes.substr(0, 4)) number = number << 8 | byte;
    return number;
}

/// After the signature, a file is chunks of a length, a type, that many bytes, and a checksum of the last two.
bool has_sound_chunks(std::string_view bytes) {
    // A chunk without data takes 12 bytes. The length is compared with what is left after those,
    // not added to them, so a huge one cannot wrap around. Dropping 8 bytes needs a signature to
    // be there, which the caller's header check has seen to.
    for (bytes.remove_prefix(8); bytes.size() >= 12 && big_endian(bytes) <= bytes.size() - 12;) {
        // Type and data together, which the checksum covers: for a header of 13 bytes these are
        // 17, and dropping 4 + 17 leaves the checksum in front.
        const std::string_view chunk = bytes.substr(4, size_t{big_endian(bytes)} + 4);
        bytes.remove_prefix(4 + chunk.size());
        if (crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()) != big_endian(bytes)) return false;
        // Only the end chunk counts as success, so a file cut off between two chunks is refused.
        // What follows it is not looked at.
        if (chunk == "IEND") return true;
        bytes.remove_prefix(4);
    }
    return false;
}

/// A decoder that has read up to the texels, with `bitmap` given its size and density. Null for a bad file.
Codec open_png(std::string_view bytes, Bitmap& bitmap) {
    // The library checks too little before it unpacks, and then more than is needed.
    Codec codec(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    spng_ctx* png = codec.get();
    // The limits have to be in place before the header is read and checked against them.
    spng_set_image_limits(png, longest_side, longest_side);
    spng_set_chunk_limits(png, most_chunk_bytes, most_chunk_bytes);

    spng_ihdr header{};
    size_t size = 0;
    if (spng_set_png_buffer(png, bytes.data(), bytes.size()) != 0 || spng_get_ihdr(png, &header) != 0 ||
        spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size) != 0 || size > most_bytes || !has_sound_chunks(bytes)) {
        return {nullptr, spng_ctx_free};
    }
    bitmap.width = static_cast<int>(header.width);
    bitmap.height = static_cast<int>(header.height);
    bitmap.density = read_density(png);
    return codec;
}

bool is_opaque(const Bitmap& bitmap) {
    for (size_t alpha = 3; alpha < bitmap.texels.size(); alpha += 4) {
        if (bitmap.texels[alpha] != 255) return false;
    }
    return true;
}

Record describe_layout(const Bitmap& bitmap) {
    Record layout{{"x", bitmap.origin.x}, {"y", bitmap.origin.y}, {"frames", bitmap.frames}};
    layout.set("opaque", is_opaque(bitmap));
    // Taken over the full width, all frames together. A wholly transparent bitmap gets no entry,
    // and its summary then has no ink either.
    if (const auto ink = find_ink(bitmap, 0, bitmap.width)) {
        layout.set("ink", List{ink->left, ink->top, ink->right, ink->bottom});
    }
    return layout;
}

}  // namespace

Bitmap blank_bitmap(int width, int height, double density) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4), density};
}

std::optional<Rect> find_ink(const Bitmap& bitmap, int left, int width) {
    std::optional<Rect> ink;
    for (int y = 0; y < bitmap.height && width > 0; ++y) {
        const std::uint8_t* alpha = bitmap.at(left, y) + 3;
        // Trims the row from both ends: alphas 0, 0, 9, 9, 0 leave `first` 2 and `end` 4, which at
        // density 2 is ink from 1 to 2 units. These count from `left`, not from the bitmap's edge.
        int first = 0;
        int end = width;
        while (first < end && alpha[first * 4] == 0) ++first;
        while (first < end && alpha[(end - 1) * 4] == 0) --end;
        if (first == end) continue;
        const Rect row = Rect::at(vec2(first, y) / bitmap.density, vec2(end - first, 1) / bitmap.density);
        // The first row found is joined with itself, so the box does not stretch to the origin.
        ink = joined(ink.value_or(row), row);
    }
    return ink;
}

std::optional<PngSummary> summarise_png(std::string_view bytes) {
    PngSummary summary;
    const Codec codec = open_png(bytes, summary.layout);
    if (!codec) return std::nullopt;
    const Record layout = read_layout(codec.get());
    apply_layout(layout, summary.layout);
    // A file without the entry was not described by `encode_png`, and the one ink box of a file
    // with several frames does not tell them apart. Both give none, like a bad file.
    if (!layout.has("opaque") || summary.layout.frames != 1) return std::nullopt;

    summary.is_opaque = layout.flag("opaque");
    if (const List ink = layout.list("ink"); !ink.empty()) {
        const auto edge = [&](int index, int texels) {
            // Keeps a stored edge within the picture: with 200 texels at density 2 it lies between
            // 0 and 100.
            return clamp(ink[index].number(), 0, texels / summary.layout.density);
        };
        const int width = summary.layout.width;
        const int height = summary.layout.height;
        summary.ink = {edge(0, width), edge(1, height), edge(2, width), edge(3, height)};
    }
    return summary;
}

void decode_png_in_bands(std::string_view bytes, const std::function<void(Bitmap& band, int top)>& take) {
    Bitmap band;
    const Codec codec = open_png(bytes, band);
    // Progressive decoding only gets ready here, and the rows are fetched one by one below. If it
    // fails, `take` is never called.
    if (!codec || spng_decode_image(codec.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE) != 0) return;
    const int height = band.height;
    const int row_bytes = band.width * 4;
    for (int top = 0; top < height; top += band.height) {
        // A width of 1000 makes rows of 4000 bytes, so 65 fit a band, and a height of 150 comes as
        // 65, 65 and 20. Even the longest side leaves room for 4 rows, so the loop always moves
        // on.
        band.height = std::min(band_bytes / row_bytes, height - top);
        band.texels.resize(static_cast<size_t>(row_bytes) * band.height);
        for (int y = 0; y < band.height; ++y) spng_decode_row(codec.get(), band.at(0, y), row_bytes);
        // One bitmap serves for all bands, so its texels last only until the next. `take` may
        // change them but must leave the height alone, as the loop steps by it.
        take(band, top);
    }
}

std::optional<Bitmap> decode_png(std::string_view bytes) {
    Bitmap bitmap;
    const Codec codec = open_png(bytes, bitmap);
    if (!codec) return std::nullopt;
    bitmap.texels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    if (spng_decode_image(codec.get(), bitmap.texels.data(), bitmap.texels.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) !=
        0) {
        return std::nullopt;
    }
    apply_layout(read_layout(codec.get()), bitmap);
    return bitmap;
}

std::string encode_png(const Bitmap& bitmap) {
    const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ctx* png = codec.get();
    spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    // Flat art packs well without trying every filter, and the game saves pictures between two frames.
    spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, 3);
    spng_set_option(png, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);

    spng_ihdr header{.width = static_cast<std::uint32_t>(bitmap.width),
                     .height = static_cast<std::uint32_t>(bitmap.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_ihdr(png, &header);

    // Rounded to the steps that `read_density` accepts: 1.5 is stored as 15000, and 0.333 as 3300.
    const std::uint32_t per_metre = to_int(bitmap.density * texels_per_metre / density_step + 0.5) * density_step;
    spng_phys resolution{.ppu_x = per_metre, .ppu_y = per_metre, .unit_specifier = 1};
    spng_set_phys(png, &resolution);

    // `text` points into this string, so it has to live until the image is encoded.
    std::string layout = to_json(describe_layout(bitmap));
    spng_text text{.type = SPNG_TEXT, .length = layout.size(), .text = layout.data()};
    // The rest of the keyword's array is zero from the initialiser, which ends the name.
    std::ranges::copy(layout_keyword, text.keyword);
    spng_set_text(png, &text, 1);

    if (spng_encode_image(png, bitmap.texels.data(), bitmap.texels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0) {
        return {};
    }
    size_t size = 0;
    int error = 0;
    // The library hands over a buffer from `malloc`, so it is released with `free` once copied.
    const std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(png, &size, &error), std::free);
    return buffer ? std::string(static_cast<const char*>(buffer.get()), size) : std::string();
}
