#pragma once

#include <string_view>
#include <vector>

#include "items/item/item.hpp"

struct AvailableSkins {
    /// Every entry of every group that holds the item's prefab.
    std::vector<Record> entries;
    /// The item's own place within the last of those groups.
    int my_ind = 0;
};

AvailableSkins get_avaiable_skins(const obj_item& item);

/// The item that the skin changer was last opened for.
Ref<obj_item>& selected_skin_change_instance();

/// Opens the skin changer.
void callChangeSkin(obj_item& item);

/// Reports and saves a change of skin. `item` is the one that wears the new skin.
void updateChangeSkinInfo(obj_item* item, std::string_view old_path);
