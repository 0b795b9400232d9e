#pragma once

#include <optional>
#include <vector>

#include "items/item/item.hpp"

/// The other items of those kinds whose `item_box` overlaps the caller's, front-most first.
std::vector<obj_item*> get_array_collinding_objects_sort_by_depth(const obj_item& caller,
                                                                  const std::vector<Kind>& kinds);

/// The same for boxes that come within `radius` of the caller's position.
std::vector<obj_item*> get_array_nearest_objects_sort_by_depth(const obj_item& caller, const std::vector<Kind>& kinds,
                                                               double radius);

/// Whether the caller's box, or else a finger at that point of the interface layer, meets one of the objects.
/// For an item, the tablet's ribbon and return box are a little larger than they look.
bool is_collide_objects_in_gui(const Instance& caller, const std::vector<Instance*>& objects,
                               std::optional<Vec2> finger = {});
