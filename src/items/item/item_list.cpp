#include "items/item/item_list.hpp"

#include <algorithm>

#include "items/item/item.hpp"

bool ItemList::add(obj_item& item) {
    if (!ids_.insert(item.handle().id).second) return false;
    items_.emplace_back(item);
    return true;
}

void ItemList::erase(const obj_item& item) {
    if (ids_.erase(item.handle().id) == 0) return;
    std::erase_if(items_, [&](const Ref<obj_item>& each) { return each == &item; });
}

bool ItemList::contains(const obj_item* item) const {
    return item && ids_.contains(item->handle().id);
}
