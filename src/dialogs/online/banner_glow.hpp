#pragma once

#include "engine/graphics/image.hpp"

/// The bright rim that sets the banner apart from the game.
class BannerGlow {
public:
    BannerGlow() = default;
    BannerGlow(const BannerGlow&) = delete;
    ~BannerGlow() { fade_.free(); }

    /// On the interface layer, round a banner that is measured in display pixels.
    void draw(Rect banner);

private:
    Image fade_;
};
