#pragma once

#include <string>
#include <vector>

#include "items/item/item.hpp"

class obj_pers;

/// A wall or a floor, which everything else stands in front of.
bool is_scenery(const obj_item& item);

/// The tall things standing behind the guest whose tops sit on its head, like a hat: a lampshade, a plant.
std::vector<std::string> things_on_head(const obj_pers& guest);
