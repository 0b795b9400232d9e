#pragma once

#include <vector>

#include "engine/graphics/bitmap.hpp"

/// The yardstick's scene: three blended full-screen layers and 150 sprites. Units are window pixels.
namespace scene {

inline constexpr Vec2 window{1280, 720};
inline constexpr int layer_count = 3;
inline constexpr Vec2 sprite_size{96, 96};
inline constexpr int sprite_kinds = 10;

/// Translucent all over and as dense as the game's pictures, so that no drawing of it can be spared.
Bitmap picture(Vec2 size, int variant);
/// Top left corners.
std::vector<Vec2> sprite_places();

}  // namespace scene
