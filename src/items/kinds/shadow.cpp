/*
 * Makes a shadow from its record, hands it to its owner's `created_items`, and at the end of each
 * step copies the owner's place, depth, width scale and visibility to it.
 */
#include "items/kinds/shadow.hpp"

#include "framework/images/loading.hpp"

void obj_item_shadow::on_end_step() {
    const obj_item* owner = parent;
    if (!owner) return;
    // With `scale_dir` at -1, an offset of (12, 5) puts the shadow at (-12, 5) from its owner.
    set_position(owner->position() + Vec2{off.x * owner->scale_dir, off.y});
    depth = owner->depth + dp_off;
    scale.x = owner->scale.x;
    visible = owner->visible;
}

obj_item_shadow& create_shadow(obj_item& owner, const ShadowData& record) {
    auto& shadow = instance_create<obj_item_shadow>(owner.position() + record.offset, owner.depth + 1);
    shadow.parent = owner;
    shadow.index = record.index;
    shadow.off = record.offset;
    shadow.set_image(loadSprite(record.sprite));
    owner.created_items.push_back(shadow);
    return shadow;
}
