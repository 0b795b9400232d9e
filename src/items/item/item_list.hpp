#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/world/ref.hpp"

class obj_item;

/// Items in the order that they joined, each at most once. Whether one is in it is known at once, and one leaves it at
/// once, so that a holder of thousands fills and empties in time linear in them.
class ItemList {
public:
    /// False when it is in already.
    bool add(obj_item& item);
    void erase(const obj_item& item);
    bool contains(const obj_item* item) const;

    /// Also those that have gone or left, which read as null.
    const std::vector<Ref<obj_item>>& refs() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void close_up();

    std::vector<Ref<obj_item>> items_;
    /// Where each is in `items_`, by its id.
    std::unordered_map<std::uint32_t, std::size_t> places_;
};
