#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/world/ref.hpp"

class obj_item;

/// Items in the order that they joined, each at most once. Whether one is in it is known at once, so that a holder
/// of thousands fills in time linear in them.
class ItemList {
public:
    /// False when it is in already.
    bool add(obj_item& item);
    void erase(const obj_item& item);
    bool contains(const obj_item* item) const;

    /// Also those that have gone, which read as null.
    const std::vector<Ref<obj_item>>& refs() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ref<obj_item>> items_;
    std::unordered_set<std::uint32_t> ids_;
};
