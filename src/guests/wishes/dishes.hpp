#pragma once

#include <string_view>
#include <vector>

class obj_item;
struct LiquidData;

// What a guest makes of an item: food, a drink or neither.

/// Empty for anything but a plate.
std::vector<obj_item*> food_on_plate(const obj_item& item);
bool can_be_consumed(obj_item& item);

/// The wish that this drink fulfils.
std::string_view drink_wish_name(const LiquidData& liquid);
/// Whether the item is the food or the drink that the suite's guest wishes for.
bool obj_in_cur_task(obj_item& item, int suite);
