/*
 * Decides what a plate, a vessel or a loose item counts as, and whether that matches the suite's
 * stored wish. A plate stands for the food whose parent it is, and a vessel for the liquid in it.
 */
#include "guests/wishes/dishes.hpp"

#include "guests/wishes/wishes.hpp"
#include "household/kitchen/plates.hpp"
#include "items/interactions/liquids.hpp"

std::vector<obj_item*> food_on_plate(const obj_item& item) {
    if (!item.is<obj_interact_test_plate>()) return {};
    return each<obj_item>().where(
        [&](const obj_item& food) { return food.parent == &item && food.data.has_tag("food"); });
}

bool can_be_consumed(obj_item& item) {
    if (const auto* vessel = item.as<DrinkingVessel>()) return vessel->holds_drink();
    return item.is<obj_interact_test_plate>() ? !food_on_plate(item).empty() : item.data.has_tag("food");
}

std::string_view drink_wish_name(const LiquidData& liquid) {
    for (const std::string_view wish : wish_names(WishType::drink)) {
        // Liquids are compared by address, so `liquid` must be the shared record itself and not a
        // copy.
        if (wished_liquid(wish) == &liquid) return wish;
    }
    return "";
}

bool obj_in_cur_task(obj_item& item, int suite) {
    const std::optional<Wish> wish = get_room_wish(suite);
    if (!wish) return false;
    if (const auto* vessel = item.as<DrinkingVessel>()) {
        return wish->scen_type == WishType::drink && wish->scen_name == drink_wish_name(vessel->drink());
    }
    if (wish->scen_type != WishType::food || !can_be_consumed(item)) return false;
    // A plate is judged by the first food on it alone. Loose food has nothing served and is judged
    // by its own sprite.
    const std::vector<obj_item*> served = food_on_plate(item);
    return wish->scen_name == food_wish_name((served.empty() ? item : *served.front()).data.sprite());
}
