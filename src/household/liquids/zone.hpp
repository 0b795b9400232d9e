#pragma once

#include <functional>

#include "items/interactions/liquids.hpp"
#include "items/item/item.hpp"

/// The unseen stream under a tap or a spout. An empty container whose mouth enters it fills itself.
class obj_liquid_zone : public Instance {
public:
    bool active = false;
    /// From its position.
    Rect area = Rect::centred({}, both(20));
    Ref<obj_item> parent;
    const LiquidData* liquid_data = &liquids::water;
    bool is_liquid_boiled = false;
    /// A container has just filled itself from it.
    std::function<void()> empty = [] {};

    bool pours_onto(Vec2 point) const;
    /// Whether it runs, and the item is an empty container that takes this liquid.
    bool could_fill(const obj_item& item) const;

    void on_end_step() override;
    void on_draw() override;
};

/// A zone that follows its owner, is mirrored with it and goes with it.
obj_liquid_zone& create_liquid_zone(obj_item& owner, Rect area);
