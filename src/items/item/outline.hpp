#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/image.hpp"

/// The hand-made outline of an item's image, if the game ships one.
Image ready_made_outline(std::string_view sprite);

/// A new image of a white line round whatever `draw` puts within `reach`. Both have their origin at (0, 0).
Image outline_of_drawing(Rect reach, const std::function<void()>& draw);
