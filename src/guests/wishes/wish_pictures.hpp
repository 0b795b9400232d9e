#pragma once

#include "engine/graphics/image.hpp"
#include "guests/wishes/wishes.hpp"

/// What the cloud shows for the wish, centred on its origin. The caller frees it.
Image make_wish_picture(const Wish& wish);

/// The piece of a skin wish as it would look.
Image load_skin_picture(std::string_view skin);

/// Draws a piece as it would look in a colour of the palette, fitted into `box`. For use on a cleared surface.
void draw_painted_piece(std::string_view paint_set, int color, const Rect& box);
