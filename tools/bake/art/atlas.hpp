#pragma once

#include "engine/graphics/bitmap.hpp"

/// Pictures packed into one texture. Those that look the same share a place.
struct Atlas {
    /// Throws when they do not fit a texture that every device can load.
    Atlas(const std::vector<Bitmap>& pictures, double density);

    Bitmap texture;
    /// Of each picture, in room units.
    std::vector<Rect> places;
};
