#pragma once

#include <string_view>

class obj_item;

// The door map remembers which furniture doors have been opened, since the first opening of each earns a heart.

/// Enters the furniture's doors as never opened, unless it is known already at that place.
void register_doors(std::string_view room_path, const obj_item& furniture);
