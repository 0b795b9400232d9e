/*
 * Tells whether a dragged item may act on this one, and sends an item flying to its target.
 */
#include <algorithm>

#include "items/item/item.hpp"

bool obj_item::check_can_interact(const obj_item& dragged) const {
    const auto includes_me = [&](Kind kind) { return is(kind); };
    return (std::ranges::any_of(dragged.objects_allowed_for_action, includes_me) ||
            std::ranges::any_of(dragged.objects_allowed_for_holders, includes_me)) &&
           dragged.is_can_interact(*this);
}

bool obj_item::is_busy() const {
    return hold_by_pers || check_parent_doors_closed() || is_busy_variable;
}

void obj_item::send_to_target(obj_item& target, bool at_once) {
    cancel_return();
    action_target = target;
    Vec2 landing = target.get_coords(*this);
    // A landing at 300 with a contact point 20 to the right puts the origin at 280.
    if (positionate_by_collision_point) landing -= furniture_collision_point();
    target.set_busy(true);
    // Set before `arrive_at`, which runs `move_end` at once.
    move_to_action = true;
    if (at_once) {
        arrive_at(landing);
    } else {
        start_move_by_curve(spd, landing);
    }
}
