/*
 * Keeps the eggs in the box and those outside it at two together, by counting the loose ones
 * whenever a refill is considered.
 */
#include "household/eggs/egg_box.hpp"

#include <algorithm>

#include "framework/saves/hotel_state.hpp"
#include "household/eggs/eggs.hpp"
#include "household/food/prefabs.hpp"

namespace {

constexpr int most_eggs = 2;

int eggs_due_in_box() {
    // One loose egg leaves 1 due; more than two would go negative, hence the floor of 0.
    return std::max(0, most_eggs - each<obj_item_interact_egg>().count());
}

}  // namespace

obj_item_interact_eggs_pack::obj_item_interact_eggs_pack() : FoodPack(food_prefab::egg_box_stem, most_eggs) {}

void obj_item_interact_eggs_pack::leftPressedEvent() {
    if (is_busy()) return;
    if (_count <= 0) return lift();
    // `give` may return null, so the egg is checked before its scrolling is set.
    if (obj_item* egg = give(food_prefab::egg, _count - 1)) egg->can_scroll_room = tutorial_over();
}

bool obj_item_interact_eggs_pack::can_be_spawned() const {
    return _count < eggs_due_in_box();
}

bool obj_item_interact_eggs_pack::is_my_food(std::string_view path, const obj_item* /*item*/) const {
    return path == food_prefab::egg;
}

void obj_item_interact_eggs_pack::refill() {
    // Sets the count outright instead of adding to it.
    update_self(eggs_due_in_box());
}
