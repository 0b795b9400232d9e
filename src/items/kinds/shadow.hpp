#pragma once

#include "items/item/item.hpp"

/// A picture that follows an item, just behind it.
class obj_item_shadow : public Instance {
public:
    Ref<obj_item> parent;
    int index = 0;
    /// From the owner; mirrored with it but never scaled.
    Vec2 off;
    double dp_off = 1;

    void on_end_step() override;
};

/// It goes when its owner does.
obj_item_shadow& create_shadow(obj_item& owner, const ShadowData& record);
