#include <algorithm>
#include <array>

#include "items/depth_layers.hpp"
#include "items/item/item.hpp"
#include "items/kinds/door.hpp"
#include "items/kinds/furniture.hpp"
#include "items/kinds/shadow.hpp"

namespace {

/// How much less than a whole level the items of a layer spread over.
double narrowing_of(std::string_view layer) {
    if (layer == "static_decor_item") return 2;
    return layer == "dragable_item" || layer == "furniture" || layer == "static_action_item" ? 1.25 : 1;
}

double depth_in_holder(const obj_item& item, const obj_item& holder) {
    const double offset = calculate_sub_depth(item.contact_point().y, narrowing_of(item.data.layer_name()));
    return holder.depth + (holder.data.layer_name() == "hardcode" ? calculate_depth(offset) : offset);
}

/// A stretch of the depths in front of a piece of furniture, kept for one layer of its contents.
struct Band {
    std::string_view layer;
    double base;
    int size;
    int used = 0;
};

/// Back to front, with the newcomer in front of its equals.
void sort_by_foot(std::vector<obj_item*>& items, const obj_item& newcomer) {
    std::ranges::stable_sort(
        items, {}, [&](const obj_item* item) { return std::pair(item->contact_point().y, item == &newcomer); });
}

}  // namespace

void obj_item::_get_depth(bool in_holder) {
    const bool is_free = !in_holder || !parent || data.layer_name() == "hardcode";
    start_depth = depth = is_free ? calculate_depth(data.depth()) : depth_in_holder(*this, *parent);
    for (obj_item_shadow* shadow : shadows) {
        if (shadow) shadow->depth = depth + 1;
    }
    if (!is<obj_item_furniture>() && !is<obj_item_object_holders>()) return;
    for (obj_item_door* door : list_doors) {
        if (door) door->depth = depth - depth_step + door->index;
    }
}

void obj_item::sort_contents(const obj_item& newcomer) {
    std::vector<obj_item*> contents;
    for (const auto& [slot, list] : item_list) {
        for (obj_item* item : items_in_slot(slot)) contents.push_back(item);
    }
    sort_by_foot(contents, newcomer);

    std::array<Band, 3> bands{
        {{"dragable_item", -31, 60}, {"static_action_item", -16, 15}, {"static_decor_item", -1, 15}}};
    for (obj_item* item : contents) {
        // Any other layer lies behind all the decor, and takes up room in the decor's band.
        const auto own = std::ranges::find(bands, item->data.layer_name(), &Band::layer);
        Band& band = own != bands.end() ? *own : bands.back();
        const int place = own != bands.end() ? ++band.used : 0;
        item->depth = depth + band.base - std::min(place + 1, band.size);
        band.used += item->get_childs_subchilds_count() + (item->list_doors.empty() ? 1 : 2);
        item->depth_updated();
    }
}

void obj_item::depth_updated() {
    move_childs();
    if (!parent || parent->data.layer_name() == "hardcode") return;
    for (obj_item_door* door : list_doors) {
        if (door) door->depth = depth - get_childs_subchilds_count() - 1;
    }
    if (parent->list_doors.empty() || parent->data.layer_name() != "furniture") return;
    const double front = parent->get_childs_subchilds_max_depth() - static_cast<double>(parent->list_doors.size());
    for (obj_item_door* door : parent->list_doors) {
        if (door) door->depth = front + door->index;
    }
}
