/*
 * Takes over an item that has landed, drops it along a curve behind the front, and shrinks it
 * until the curve ends. Then on_end_step() reports the throw, lets the item run its own trash
 * handling, and destroys it. `falling_` holds the items on their way down, so several can fall at
 * once.
 */
#include "household/kitchen/trash_can.hpp"

#include "engine/graphics/draw.hpp"
#include "framework/images/loading.hpp"
#include "framework/upcalls.hpp"
#include "items/item/outline.hpp"
#include "items/kinds/shadow.hpp"

namespace {

constexpr Rect opening{-28, -70, 28, -55};
constexpr double fall_height = 80;
/// A loaf is wider than the can, and would stick out at its sides.
constexpr double shrink_per_frame = 0.88;

constexpr const char* back_rim_sprite = "sprites/items/trash_can_1.png";
constexpr Vec2 back_rim_offset{-1, -71};

}  // namespace

void obj_item_trash_can::init() {
    obj_item_interact_test::init();
    anim_bbox_data = opening;
    // Food falls at the depth between the rim and the front.
    shadows.push_back(create_shadow(*this, {.sprite = back_rim_sprite, .offset = back_rim_offset}));
    shadows.back()->dp_off = 2;
}

Vec2 obj_item_trash_can::get_coords(const obj_item& /*dropped*/) const {
    // With the can at y 500 the item lands at 430, and the fall of 80 then ends at 510.
    return {x, y + opening.top};
}

void obj_item_trash_can::_he_is_interat_with_me(obj_item& dropped) {
    dropped.start_move_by_curve(dropped.spd, dropped.position() + Vec2{0, fall_height});
    dropped.depth = depth + 1;
    dropped.alpha = 1;
    falling_.push_back(dropped);
    // The can is freed when the fall starts, not when it ends, so the next item need not wait.
    set_busy(false);
}

void obj_item_trash_can::on_end_step() {
    obj_item_interact_test::on_end_step();
    for (obj_item* item : falling_) {
        if (!item) continue;
        // The factor compounds: after 10 frames about 0.28 of the size is left.
        item->scale = item->scale * shrink_per_frame;
        if (item->is_move_by_curve) continue;
        send_event("other", "items_actions", "drag_trash");
        item->on_trash_can_interact();
        item->destroy_now();
    }
    // Items destroyed here or elsewhere read as null; they are dropped after the loop, as erasing
    // inside it would upset the iteration.
    std::erase(falling_, nullptr);
}

Image obj_item_trash_can::create_outline_spr() {
    if (const Image ready_made = ready_made_outline(data.sprite())) return ready_made;
    const Image bg_spr = loadSprite(back_rim_sprite, "trash_can_bg");
    return outline_of_drawing(image().bounds().grown(bg_spr.size()), [&] {
        draw_image(bg_spr, {.at = back_rim_offset});
        draw_image(image(), {});
    });
}
