/*
 * Finds what an item or a finger touches. Both item searches share one helper, which gathers the
 * candidates by kind, leaves out the caller, applies the test it was handed and sorts what is
 * left. The interface check needs no order, so it stops at the first hit.
 */
#include "items/interactions/overlaps.hpp"

#include <algorithm>

namespace {

constexpr double finger_radius = 25;

template <class Test>
std::vector<obj_item*> front_to_back(const obj_item& caller, const std::vector<Kind>& kinds, Test test) {
    std::vector<obj_item*> found;
    for (const Kind kind : kinds) {
        for (Instance& instance : each(kind)) {
            obj_item* item = instance.as<obj_item>();
            if (item && item != &caller && test(*item)) found.push_back(item);
        }
    }
    // A smaller depth lies further forward. Items of equal depth stay in the order in which they
    // were found, so the kinds listed first win.
    std::ranges::stable_sort(found, {}, &Instance::depth);
    return found;
}

bool is_generous(const Instance& object) {
    return object.is(Kind::named("obj_planshet_lentochka")) || object.is(Kind::named("obj_planshet_return_indicator"));
}

}  // namespace

std::vector<obj_item*> get_array_collinding_objects_sort_by_depth(const obj_item& caller,
                                                                  const std::vector<Kind>& kinds) {
    return front_to_back(caller, kinds,
                         [box = caller.item_box()](const obj_item& item) { return item.item_box().overlaps(box); });
}

std::vector<obj_item*> get_array_nearest_objects_sort_by_depth(const obj_item& caller, const std::vector<Kind>& kinds,
                                                               double radius) {
    // Measures from the caller's position, and to `box` rather than the skeleton's `item_box`.
    return front_to_back(caller, kinds,
                         [&](const obj_item& item) { return item.box().overlaps_circle(caller.position(), radius); });
}

bool is_collide_objects_in_gui(const Instance& caller, const std::vector<Instance*>& objects,
                               std::optional<Vec2> finger) {
    const auto* item = dynamic_cast<const obj_item*>(&caller);
    return std::ranges::any_of(objects, [&](const Instance* object) {
        if (!object) return false;
        const bool is_widened = item && is_generous(*object);
        // An image 100 wide widens the box by 20.
        const Rect box = object->box().grown(is_widened ? object->image().size() / 5 : Vec2());
        // A finger replaces the caller's box, but the caller still decides the widening.
        if (finger) return box.overlaps_circle(*finger, finger_radius);
        return box.overlaps(is_widened ? item->item_box() : caller.box());
    });
}
