#include "engine/graphics/bitmap.hpp"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/storage/record.hpp"

namespace {

constexpr std::uint32_t longest_side = 16384;
constexpr size_t most_bytes = 256 << 20;
constexpr size_t most_chunk_bytes = 4 << 20;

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
    return resolution.ppu_x % density_step == 0 && density > 0 && density <= highest_density ? density : 1;
}

Record read_layout(spng_ctx* png) {
    std::uint32_t count = 0;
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
    bitmap.frames = frames > 0 && bitmap.width % frames == 0 ? frames : 1;
}

}  // namespace

std::optional<Bitmap> decode_png(std::string_view bytes) {
    const Codec codec(spng_ctx_new(0), spng_ctx_free);
    spng_ctx* png = codec.get();
    spng_set_image_limits(png, longest_side, longest_side);
    spng_set_chunk_limits(png, most_chunk_bytes, most_chunk_bytes);

    spng_ihdr header{};
    size_t size = 0;
    if (spng_set_png_buffer(png, bytes.data(), bytes.size()) != 0 || spng_get_ihdr(png, &header) != 0 ||
        spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size) != 0 || size > most_bytes) {
        return std::nullopt;
    }

    Bitmap bitmap{static_cast<int>(header.width), static_cast<int>(header.height), std::vector<std::uint8_t>(size)};
    if (spng_decode_image(png, bitmap.texels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) return std::nullopt;
    bitmap.density = read_density(png);
    apply_layout(read_layout(png), bitmap);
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

    const std::uint32_t per_metre = to_int(bitmap.density * texels_per_metre / density_step + 0.5) * density_step;
    spng_phys resolution{.ppu_x = per_metre, .ppu_y = per_metre, .unit_specifier = 1};
    spng_set_phys(png, &resolution);

    std::string layout = to_json(Record{{"x", bitmap.origin.x}, {"y", bitmap.origin.y}, {"frames", bitmap.frames}});
    spng_text text{.type = SPNG_TEXT, .length = layout.size(), .text = layout.data()};
    std::ranges::copy(layout_keyword, text.keyword);
    spng_set_text(png, &text, 1);

    if (spng_encode_image(png, bitmap.texels.data(), bitmap.texels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0) {
        return {};
    }
    size_t size = 0;
    int error = 0;
    const std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(png, &size, &error), std::free);
    return buffer ? std::string(static_cast<const char*>(buffer.get()), size) : std::string();
}
