#include <algorithm>

#include "items/kinds/furniture.hpp"
#include "items/placement/geometry.hpp"
#include "items/placement/placement.hpp"

namespace {

void shrink(obj_item& item, double fit) {
    // A skeleton's box is measured unscaled, so its fit is the final size and not a further factor.
    const auto capped = [&](double scale) { return clamp(scale, -fit, fit); };
    item.scale = item.anim_bbox_data ? Vec2{capped(item.scale.x), capped(item.scale.y)} : item.scale * fit;
}

/// Shrinks the item to its slot, and gives the position at which it lies wholly inside.
Vec2 fit_into_slot(obj_item& item, const Placement& placement) {
    const obj_item& holder = *placement.holder;
    Vec2 target = placement.point - item.furniture_collision_point() * placement.scale;
    const auto slot =
        std::ranges::find(holder.polygons.rbegin(), holder.polygons.rend(), placement.slot, &SlotZone::index);
    if (slot == holder.polygons.rend() || holder.is<obj_item_floor>() || holder.is<obj_item_wall>()) return target;

    const Rect box = Transform::of(target, both(placement.scale))(item.item_box().moved(-item.position()));
    shrink(item, placement.scale);
    target += shift_into_slot(box, placement.point, *slot);
    if (holder.is_deep_slot(placement.slot)) target.y += box.height() * std::abs(item.scale.x) / 4;
    return target;
}

}  // namespace

void positionate_v2(obj_item& item, Placing mode) {
    if (!the<obj_item_position_manager>()) return;
    const std::optional<Placement> placement = find_placement(item, mode);
    if (placement && mode != Placing::draw_only) ship_obj_to_new_location(item, *placement, mode);
}

void ship_obj_to_new_location(obj_item& item, const Placement& placement, Placing mode) {
    obj_item* holder = placement.holder;
    if (!holder) return;
    item.cancel_return();
    // Placed without a drag, it is still among the children of its old holder, which would go on carrying it.
    if (item.parent != holder) item.on_item_remove();

    const Vec2 target = fit_into_slot(item, placement);
    item.start_position = target;
    item.move_to_new_place = true;
    item.parent = holder;
    item.parent_slot = placement.slot;

    const bool is_there = nearly(distance(target, item.position()), 0) && !holder->data.deep();
    if (mode == Placing::fast || is_there) return item.arrive_at(target);
    item.start_move_by_curve(item.spd, target, item.stable_curve ? Timing::by_distance : Timing::by_duration);
}
