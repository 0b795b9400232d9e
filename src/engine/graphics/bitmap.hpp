#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"

/// Texels in memory, with what a PNG file records about them.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Rows from the top; red, green, blue and straight alpha.
    std::vector<std::uint8_t> texels;
    /// Texels to a room unit.
    double density = 1;
    /// In room units from a frame's top left corner.
    Vec2 origin;
    /// Frames stand side by side.
    int frames = 1;

    std::uint8_t* at(int x, int y) { return &texels[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &texels[(static_cast<size_t>(y) * width + x) * 4]; }
};

/// Wholly transparent.
Bitmap blank_bitmap(int width, int height, double density);

/// The box, in units, round all that shows in `width` columns from `left` on, measured from the first of them.
std::optional<Rect> find_ink(const Bitmap& bitmap, int left, int width);

/// What `encode_png` notes in a file, so that it need not be unpacked before it is shown.
struct PngSummary {
    /// It has no texels.
    Bitmap layout;
    std::optional<Rect> ink;
    bool is_opaque = false;
};

/// None for a file that another program wrote, that has several frames, or that is damaged.
std::optional<PngSummary> summarise_png(std::string_view bytes);
/// For a file that has a summary. It comes a few rows at a time, which spares both memory and time.
void decode_png_in_bands(std::string_view bytes, const std::function<void(Bitmap& band, int top)>& take);

/// None for a truncated, nonsensical or enormous file.
std::optional<Bitmap> decode_png(std::string_view bytes);
/// Empty for a bitmap with no texels.
std::string encode_png(const Bitmap& bitmap);
