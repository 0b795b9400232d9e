#pragma once

#include <string_view>

#include "engine/graphics/font.hpp"

enum class TextLook { plain = 0, centred = 6, link = 22 };

// The images are white, have their origin in the middle of the letters, and belong to the caller.

/// A wrap width of 0 or less never wraps.
Image _text_to_sprite(std::string_view text, double size, TextLook look = TextLook::plain, double wrap_width = 0);

/// Wrapped at the box's width and rendered smaller until it fits, or until there is no smaller size.
Image ums_resize(double size, std::string_view text, TextLook look, double box_width = 0, double box_height = 1000);

/// Moves the origin to an edge or the middle of the letters.
void text_sprite_align(Image image, Align horizontal, VerticalAlign vertical);
