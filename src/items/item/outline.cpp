/*
 * Finds or makes the outline picture of an item. A ready one is looked up by the item's sprite
 * name, and a new one takes two passes over the same area: the item is drawn into an image, then a
 * line is drawn round that image into another.
 */
#include "items/item/outline.hpp"

#include <algorithm>

#include "engine/graphics/scopes.hpp"
#include "engine/storage/storage.hpp"
#include "framework/images/loading.hpp"
#include "framework/images/outlines.hpp"

namespace {

constexpr OutlineStyle target_line{.line_width = 5, .blur = false, .tolerance = 0.15};
constexpr double margin = 10;
constexpr double longest_reach = 500;

Image capture(Rect area, const std::function<void()>& draw) {
    const Surface surface(area.size());
    {
        const DrawInto into(surface, area);
        draw();
    }
    return surface.to_image(-area.corner());
}

}  // namespace

Image ready_made_outline(std::string_view sprite) {
    constexpr std::string_view skeleton_ending = "json";
    std::string path = "outlines/" + std::string(sprite);
    // "fridge.json" looks for "outlines/fridge.png", while a name without "json" is tried as it
    // stands.
    if (const size_t at = path.find(skeleton_ending); at != path.npos) path.replace(at, skeleton_ending.size(), "png");
    return storage().exists(path) ? loadSprite(path) : Image();
}

Image outline_of_drawing(Rect reach, const std::function<void()>& draw) {
    const auto extent = [](double a, double b) {
        // The farther side counts for both: -40 and 60 give 60 + 5 + 10 = 75, and nothing exceeds
        // 500.
        return std::ceil(std::min(std::max(std::abs(a), std::abs(b)) + target_line.line_width + margin, longest_reach));
    };
    const Rect area = Rect().grown({extent(reach.left, reach.right), extent(reach.top, reach.bottom)});
    const Image shape = capture(area, draw);
    const Image outline = capture(area, [&] { draw_sprite_outline_aaa(shape, {}, target_line); });
    // The shape was needed only by the second pass, which has run by now.
    shape.free();
    return outline;
}
