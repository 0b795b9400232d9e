#include "framework/images/screenshots.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/world/instances.hpp"
#include "framework/images/loading.hpp"

namespace {

std::vector<const Instance*> furnishings_farthest_first() {
    std::vector<const Instance*> shown;
    for (const char* kind : {"obj_item", "obj_item_door", "obj_item_shadow"}) {
        for (const Instance& instance : each(Kind::named(kind))) {
            if (instance.visible && instance.image()) shown.push_back(&instance);
        }
    }
    std::ranges::stable_sort(shown, std::greater(), &Instance::depth);
    return shown;
}

}  // namespace

Image screen_to_sprite() {
    const Surface& frame = graphics().frame();
    return frame ? free_with_room(frame.to_image(frame.size() / 2)) : Image();
}

Image make_room_screenshot(Vec2 size, double scale, Vec2 centre) {
    // Shrunk as a whole, since drawing each thing that small would first make mipmaps of them all.
    const Surface full_size(size, 1);
    {
        const DrawInto into(full_size, Rect::centred(centre, size));
        draw_clear(colors::white);
        for (const Instance* instance : furnishings_farthest_first()) instance->draw_self();
    }
    // One texel a unit: the pictures are small by design, and the files keep that size.
    const Surface picture({std::round(size.x * scale), std::round(size.y * scale)}, 1);
    const DrawInto into(picture);
    draw_surface_stretched(full_size, Rect::at({}, picture.size()));
    return free_with_room(picture.to_image(picture.size() / 2));
}
