/*
 * Gives an item a depth by one of two rules. `dp_sort` scales the item's foot into a range that
 * its calls share and widen, so the result depends on what was sorted before; `dp_sort_2` depends
 * only on the item and its chain of holders.
 */
#include "items/item/depth_sorting.hpp"

#include <limits>

#include "engine/core/globals.hpp"
#include "items/depth_layers.hpp"
#include "items/item/item.hpp"

namespace {

/// The range of all the foot depths that `dp_sort` has seen, a little widened.
struct SortedRange {
    // Infinities let the first foot set both ends.
    double midepth = std::numeric_limits<double>::infinity();
    double madepth = -std::numeric_limits<double>::infinity();
};

double foot_depth(const obj_item& item) {
    return get_depth_by_pos(item.contact_point().y);
}

double height_of(const obj_item& item) {
    if (!item.skeleton()) return item.box().height();
    const std::vector<Polygon> bounds = item.skeleton().bounds();
    return bounds.empty() ? 0 : Rect::around(bounds.front()).height();
}

}  // namespace

obj_item& find_highest_ancestor(obj_item& item) {
    return item.parent ? find_highest_ancestor(*item.parent) : item;
}

void dp_sort(obj_item& item, double low, double high) {
    if (item.data.layer_name() == "hardcode") return;
    auto& [midepth, madepth] = globals<SortedRange>();
    const double foot = foot_depth(item);
    // A first foot of -1000 makes the range -1020 to -980 and lands halfway, at -1600 by default.
    if (foot < midepth) midepth = foot * 1.02;
    if (foot > madepth) madepth = foot * 0.98;
    item.depth = mix(low, high, madepth > midepth ? (foot - midepth) / (madepth - midepth) : 1);
}

void dp_sort_2(obj_item& item) {
    if (item.data.layer_name() == "hardcode") return;
    const double base = (item.parent ? item.parent->depth : 0) + foot_depth(find_highest_ancestor(item));
    // The division makes this a tie-breaker: height 200 and foot -1000 add only -0.8.
    item.depth = base + (height_of(item) + foot_depth(item)) / 1000;
}
