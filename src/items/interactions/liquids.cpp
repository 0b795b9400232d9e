/*
 * Colours a skeleton for one liquid, and looks a liquid up in a list by its pointer.
 */
#include "items/interactions/liquids.hpp"

#include "engine/skeleton/skeleton.hpp"
#include "framework/helpers/arrays.hpp"

void LiquidData::tint(Skeleton& skeleton) const {
    skeleton.set_slot_color(slot_base_name, slot_base_color, alpha_base_spill);
    skeleton.set_slot_color(slot_base_rotate_name, slot_base_color, alpha_base_spill);
    // The surface has its own opacity: water's body and stream are at 0.5, its surface at 0.8.
    skeleton.set_slot_color(slot_top_name, slot_top_color, alpha_top);
    skeleton.set_slot_color(slot_top_rotate_name, slot_top_color, alpha_top);
    skeleton.set_slot_color(slot_spill_name, slot_spill_color, alpha_base_spill);
}

bool liquids_compare(const std::vector<const LiquidData*>& list, const LiquidData* liquid) {
    return array_contains(list, liquid);
}
