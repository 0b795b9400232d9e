/*
 * Keeps an off-screen picture of each deep slot's contents. `surface_init` must size the pictures
 * before `surface_refresh` can fill them, and a refresh paints them anew from the items now in the
 * slots.
 */
#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "items/item/item.hpp"

bool obj_item::is_deep_slot(int slot) const {
    return data.deep() && std::ranges::count(deep_slots, slot, &DeepSlot::index) > 0;
}

void obj_item::surface_init() {
    const std::vector<SlotZone> zones = data.items_slots();
    // A mirrored item's area runs from -50 to -10 where the record has 10 to 50.
    const Transform mirrored = Transform::of({}, {static_cast<double>(scale_dir), 1});
    for (DeepSlot& slot : deep_slots) {
        const auto zone = std::ranges::find(zones, slot.index, &SlotZone::index);
        if (zone == zones.end()) continue;
        slot.area = mirrored(Rect::around(zone->points));
        slot.deep_surface = Surface(slot.area.size());
    }
}

void obj_item::surface_refresh(double shut) {
    for (const DeepSlot& slot : deep_slots) {
        if (!slot.deep_surface) return;
        const Rect area = slot.area.moved(position());
        // With `shut` at 0.25 and an area 80 high, the contents move up by 20 and the lowest 20
        // are erased below.
        const double shift = shut * area.height();

        const DrawInto into(slot.deep_surface, area);
        draw_clear(colors::black, 0);
        const WithBlend stacking(blends::alpha_added);
        for (const obj_item* item : items_in_slot(slot.index)) {
            Stamp shifted = item->stamp();
            shifted.at.y -= shift;
            item->draw_self(shifted);
        }
        const WithBlend erasing(blends::subtract);
        draw_rect({area.left, area.bottom - shift, area.right, area.bottom}, colors::white);
    }
}
