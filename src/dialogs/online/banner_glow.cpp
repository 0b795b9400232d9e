/*
 * Draws a filled box a little larger than the banner, with a fading band around it. The fade is a
 * small picture, painted on the first draw and then kept, which the band stretches from the box
 * outwards.
 */
#include "dialogs/online/banner_glow.hpp"

#include <vector>

#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/world/view.hpp"
#include "framework/screen/screen.hpp"

namespace {

constexpr Color glow_color{233, 255, 166};

/// White, from opaque at the left to faint at the right.
Image make_fade() {
    constexpr int steps = 16;
    const Surface surface({steps, 1}, 1);
    {
        const DrawInto into(surface);
        // With blending off, each opacity is written as it is and not mixed with what the surface
        // holds.
        const WithBlend copying(blends::off);
        for (int i = 0; i < steps; ++i) {
            draw_rect(Rect::at({1.0 * i, 0}, both(1)), colors::white, mix(1, 0.2, i / (steps - 1.0)));
        }
    }
    return surface.to_image();
}

/// The band between a box and the octagon that lies `reach` outside it.
std::vector<StripPoint> band_around(Rect box, Vec2 reach) {
    constexpr Vec2 outwards[] = {{0.5, -1}, {1, -0.5},  {1, 0.5},   {0.5, 1}, {-0.5, 1},
                                 {-1, 0.5}, {-1, -0.5}, {-0.5, -1}, {0.5, -1}};
    std::vector<StripPoint> band;
    // Two neighbouring directions share each corner of the box, which bevels the outer corners.
    // The ninth repeats the first to close the ring.
    for (const Vec2 out : outwards) {
        const Vec2 corner{out.x > 0 ? box.right : box.left, out.y > 0 ? box.bottom : box.top};
        band.push_back({corner, {0, 0.5}});
        band.push_back({corner + out * reach, {1, 0.5}});
    }
    return band;
}

}  // namespace

void BannerGlow::draw(Rect banner) {
    if (!fade_) fade_ = make_fade();
    const Vec2 pixel = view().interface_size / Vec2{display_w(), display_h()};
    // A 640-pixel banner gets a rim of 2 display pixels, and the band reaches 10 further, all
    // converted to interface units.
    const Vec2 rim = pixel * banner.width() / 320;
    const Rect core = Rect::at(banner.corner() * pixel, banner.size() * pixel).grown(rim);
    draw_rect(core, glow_color);
    draw_strip(fade_, band_around(core, rim * 5), glow_color);
}
