#include "items/item/item_list.hpp"

#include "items/item/item.hpp"

bool ItemList::add(obj_item& item) {
    if (!places_.try_emplace(item.handle().id, items_.size()).second) return false;
    items_.emplace_back(item);
    return true;
}

/// Its place is left empty, and the places are closed up once most of them are.
void ItemList::erase(const obj_item& item) {
    const auto found = places_.find(item.handle().id);
    if (found == places_.end()) return;
    items_[found->second] = nullptr;
    places_.erase(found);
    if (2 * places_.size() < items_.size()) close_up();
}

bool ItemList::contains(const obj_item* item) const {
    return item && places_.contains(item->handle().id);
}

/// Those that have gone go too.
void ItemList::close_up() {
    std::vector<Ref<obj_item>> kept;
    std::unordered_map<std::uint32_t, std::size_t> places;
    for (const Ref<obj_item>& each : items_) {
        if (!each || !places_.contains(each->handle().id)) continue;
        places.emplace(each->handle().id, kept.size());
        kept.push_back(each);
    }
    items_ = std::move(kept);
    places_ = std::move(places);
}
