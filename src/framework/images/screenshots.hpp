#pragma once

#include "engine/graphics/image.hpp"
#include "engine/world/room.hpp"

// Both give an image that is centred on its origin and freed with the room.

/// The last drawn frame, measured in port pixels; none before the first.
Image screen_to_sprite();

/// The items, doors and shadows in a region of the room, on white.
Image make_room_screenshot(Vec2 size, double scale = 0.125, Vec2 centre = room_centre);
