/*
 * Keeps the tree of items that hold other items. A holder lists a child twice, by slot in
 * `item_list` and with all the others in `childs`, and the child keeps its parent, its slot and
 * its offsets. `item_add` fills the slot and lets the child join `childs`, and `leave_holder`
 * undoes both. Movement, hiding and being held by the guest are passed down from holder to
 * contents.
 */
#include <algorithm>

#include "framework/persistent/persistent_services.hpp"
#include "items/item/item.hpp"
#include "items/kinds/door.hpp"
#include "items/kinds/furniture.hpp"
#include "items/placement/placement.hpp"

void obj_item::create_slots() {
    // The zones come first, since the slots below are read from them.
    obj_item::update_zone();
    slot_rules = {data.items_tags(), data.items_names()};
    item_list.clear();
    deep_slots.clear();
    for (const SlotZone& zone : polygons) {
        item_list[zone.index] = {};
        if (zone.is_deep) deep_slots.push_back({.index = zone.index});
    }
    if (deep_slots.empty()) {
        // Slot 0 gets an entry even without a deep zone, but only a real deep zone marks the
        // record "deep", which doors check before they draw contents.
        deep_slots.push_back({.index = 0});
    } else {
        data.record.set("deep", true);
    }
}

void obj_item::update_zone() {
    polygons = data.items_slots();
    for (SlotZone& zone : polygons) {
        // Starts from the stored points each time, so scaling never piles up. Only x is mirrored:
        // with scale.x -1 at (100, 200), the point (30, 10) lands on (70, 210).
        for (Vec2& point : zone.points) point = position() + point * Vec2{scale.x, 1};
    }
}

std::vector<obj_item*> obj_item::items_in_slot(int slot) const {
    const auto found = item_list.find(slot);
    return found == item_list.end() ? std::vector<obj_item*>() : still_alive(found->second.refs());
}

std::vector<obj_item*> obj_item::children() const {
    return still_alive(childs.refs());
}

std::vector<obj_item*> obj_item::descendants() const {
    std::vector<obj_item*> found;
    // Depth first: each child is followed by everything below it.
    for (obj_item* child : children()) {
        found.push_back(child);
        for (obj_item* lower : child->descendants()) found.push_back(lower);
    }
    return found;
}

bool obj_item::lies_within(const obj_item& holder) const {
    return parent && (parent == &holder || parent->lies_within(holder));
}

bool obj_item::is_at_rest() const {
    // `parent` alone is not enough, because `leave_holder` takes the item out of `childs` without
    // clearing `parent`.
    return parent && !is_move_by_curve && parent->childs.contains(this);
}

obj_item_door* obj_item::door_over(int slot) const {
    for (obj_item_door* door : list_doors) {
        if (door && door->covers(slot)) return door;
    }
    return nullptr;
}

void obj_item::item_add(obj_item& child) {
    // The child's `parent` and `parent_slot` must be set beforehand. The check keeps `[]` from
    // creating a slot that the holder lacks.
    if (item_list.contains(child.parent_slot)) item_list[child.parent_slot].add(child);
    child._get_depth(true);
    // The door over a deep slot draws its contents instead.
    if (is_deep_slot(child.parent_slot)) child.draw = false;
    if (door_over(child.parent_slot)) {
        child.set_override("hiden", true);
        child.update_childs_hiden();
    }
    child.on_item_add();
    if (parent && parent->data.layer_name() == "hardcode") sort_contents(child);
    surface_refresh();
}

void obj_item::item_remove(obj_item& child) {
    if (!item_list.contains(child.parent_slot)) return;
    item_list[child.parent_slot].erase(child);
    surface_refresh();
}

void obj_item::on_item_add() {
    if (obj_item* holder = parent) {
        // `move_childs` adds this offset to the holder's position later, so it is measured once
        // the child is in place.
        offs = position() - holder->position();
        if (ItemRoom* room = holder->parent_room; room && room != parent_room) {
            // Leaves the old room before `parent_room` changes, so that the item is not a member
            // of both.
            if (parent_room) parent_room->_remove_instance_from_objs(*this);
            parent_room = room;
            room->_add_instance_to_objs(*this);
        }
        holder->childs.add(*this);
    }
    if (!debug) save_room();
}

void obj_item::on_item_remove() {
    if (parent) parent->childs.erase(*this);
}

void obj_item::leave_holder() {
    if (parent) parent->item_remove(*this);
    on_item_remove();
}

void obj_item::move_childs() {
    for (obj_item* child : childs) {
        if (!child) continue;
        // The child moves before its own children, which are placed from its new position.
        child->set_position(position() + child->offs);
        child->depth = depth + child->offs_depth;
        child->move_childs();
    }
}

void obj_item::upd_childs() {
    for (obj_item* item : descendants()) item->alarm[placement_alarm] = 1;
}

void obj_item::update_childs_hiden() {
    for (obj_item* child : children()) child->set_override("hiden", data.hiden());
}

void obj_item::set_hold_by_pers(bool held) {
    hold_by_pers = held;
    for (obj_item* item : descendants()) item->hold_by_pers = held;
}

int obj_item::get_childs_subchilds_count() const {
    return static_cast<int>(descendants().size());
}

double obj_item::get_childs_subchilds_max_depth() const {
    // The smallest depth is the one in front: an item at 50 holding others at 20 and 70 gives 20.
    double front = std::min(depth, 100000.0);
    for (const obj_item* item : descendants()) front = std::min(front, item->depth);
    return front;
}

bool obj_item::check_parent_doors_closed() const {
    if (!parent || is_room_settling()) return false;
    // Climbs to the nearest furniture, so the slot tested is that of the ancestor standing
    // directly in it, not this item's own. No answer from the doors counts as not closed.
    if (!parent->is<obj_item_furniture>()) return parent->check_parent_doors_closed();
    return check_doors(*parent, parent_slot).value_or(false);
}
