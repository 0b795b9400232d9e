#pragma once

#include <cstdint>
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

/// None for a truncated, nonsensical or enormous file.
std::optional<Bitmap> decode_png(std::string_view bytes);
/// Empty for a bitmap with no texels.
std::string encode_png(const Bitmap& bitmap);
