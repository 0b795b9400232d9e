#pragma once

#include "engine/graphics/bitmap.hpp"

/// In room units from the origin.
Rect area_of(const Bitmap& bitmap);
/// Around the texels that are not clear, in room units from the origin. None when all are.
std::optional<Rect> inked_area(const Bitmap& bitmap);

/// That area, which may reach outside the bitmap. The origin stays on its spot.
Bitmap cropped(const Bitmap& bitmap, const Rect& area);
Bitmap centred(Bitmap bitmap);
/// Replaces texels, with the source's corner on texel (x, y).
void paste(Bitmap& target, const Bitmap& source, int x, int y);

/// As a PNG file whose clear texels have the colour of their neighbours, so that filtering leaves no dark fringe.
std::string finished_png(Bitmap bitmap);
