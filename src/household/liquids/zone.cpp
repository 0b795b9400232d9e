/*
 * Tests whether a running stream reaches a point or could fill an item, and keeps the stream's
 * area on its owner. The area is relative, so it is moved to the zone's position before each test
 * or drawing.
 */
#include "household/liquids/zone.hpp"

#include "engine/graphics/draw.hpp"
#include "household/liquids/container.hpp"
#include "items/depth_layers.hpp"

bool obj_liquid_zone::pours_onto(Vec2 point) const {
    // Giving liquid may lock the owner, which must not happen while a finger carries it.
    if (parent && (parent->md || parent->check_parent_doors_closed())) return false;
    return active && area.moved(position()).contains(point);
}

bool obj_liquid_zone::could_fill(const obj_item& item) const {
    // The cast gives null for anything that is not a container, and the check below turns that
    // into false. Position plays no part here.
    const auto* container = dynamic_cast<const LiquidContainer*>(&item);
    return active && container && container->has_room_for(liquid_data);
}

void obj_liquid_zone::on_end_step() {
    if (parent) set_position(parent->position());
}

void obj_liquid_zone::on_draw() {
    if (debug) draw_rect(area.moved(position()), active ? colors::green : colors::red, 0.7);
}

obj_liquid_zone& create_liquid_zone(obj_item& owner, Rect area) {
    auto& zone = instance_create<obj_liquid_zone>(owner.position(), owner.depth - depth_step);
    // The owner's direction scales x only, so a mirrored tap pours on its other side.
    zone.area = Transform::of({}, {static_cast<double>(owner.scale_dir), 1})(area);
    zone.parent = owner;
    owner.created_items.push_back(zone);
    return zone;
}
