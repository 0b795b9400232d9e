/*
 * Makes the pictures and sprite positions that the bare loop and the engine's trials both draw.
 */
#include "yardstick/scene.hpp"

#include "engine/core/random.hpp"

Bitmap scene::picture(Vec2 size, int variant) {
    constexpr double density = 1.6;
    Bitmap bitmap{to_int(size.x * density), to_int(size.y * density), {}, density};
    bitmap.texels.reserve(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Red and green follow x and y and wrap at 256, so x 300 gives 44. Blue tells variants
            // apart: variant 3 gives 75.
            for (const int channel : {x, y, variant * 25, 160}) bitmap.texels.push_back(channel % 256);
        }
    }
    return bitmap;
}

std::vector<Vec2> scene::sprite_places() {
    Random random;
    // Keeps each sprite wholly inside the window.
    const Vec2 room = window - sprite_size;
    std::vector<Vec2> places(150);
    for (Vec2& place : places) place = {random.real(0, room.x), random.real(0, room.y)};
    return places;
}
