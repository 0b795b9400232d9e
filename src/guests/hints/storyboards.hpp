#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.hpp"

struct LiquidData;
struct Wish;

/// One picture or pose in the hint window.
struct HintPicture {
    Image spr;
    /// From the middle of the window.
    Vec2 at;
    double scale = 1;
    std::string_view anim_name = {};
    /// Without one it shows the first; or, on a layer, it plays.
    std::optional<double> frame = {};
    std::string skin_name = "default";
    double rot = 0;
    /// How far in front of the window it stands, as an instance of its own. The window itself draws those at 0.
    int layer = 0;
    /// Only a picture on a layer can be coloured.
    const LiquidData* liquid = nullptr;

    // Each gives a changed copy, so that a storyboard can be written as a list.
    HintPicture posed(std::string_view animation, std::optional<double> still_frame = {}) const;
    HintPicture sized(double factor) const;
    HintPicture turned() const;
    HintPicture wearing(std::string skin) const;
    HintPicture on_layer(int in_front, const LiquidData* filling = nullptr) const;
};

using HintPictures = std::vector<HintPicture>;

/// How to fulfil a wish, in small scenes that read from left to right.
struct Storyboard {
    /// Back to front.
    HintPictures arr_sprites;
    /// An image that was made for it, which its owner frees.
    Image spr_to_delete = {};
};

/// Empty for a wish that the game does not know.
Storyboard make_storyboard(const Wish& wish);

/// The hand-made storyboard of an activity, a drink or a food.
HintPictures recipe_for(const Wish& wish);

HintPicture pressing_hand(Vec2 at);
HintPicture lifted_hand(Vec2 at);
