/*
 * Keeps shelves stocked by tying a piece of food to its spawner through a shared name. The spawner
 * names itself once, refill writes that name into the piece it makes, and is_stocked searches the
 * items for one that carries it and has a path the spawner keeps. When an item is gone, the
 * spawners are told, and each can test whether the piece was its own.
 */
#include "household/restocking/spawners.hpp"

#include <fmt/core.h>

#include "engine/core/clock.hpp"
#include "framework/saves/hotel_state.hpp"
#include "household/food/prefabs.hpp"
#include "items/spawning.hpp"
#include "items/upcalls.hpp"

namespace {

std::string now_as_text() {
    const auto [year, month, day, hour, minute, second] = game_clock().now().parts();
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace

void obj_item_object_spawner::init() {
    Restocks::init();
    // A name that is already there is kept: a new one would no longer match the pieces marked with
    // the old.
    overrided_data.set_if_absent("batya_name", now_as_text());
}

bool obj_item_object_spawner::is_my_food(std::string_view path, const obj_item* item) const {
    return item && item->overrided_data["batyana"] == overrided_data["batya_name"] && keeps(path);
}

bool obj_item_object_spawner::is_stocked() const {
    return each<obj_item>().first_where([&](const obj_item& item) { return is_my_food(item.data.path(), &item); });
}

void obj_item_object_spawner::refill() {
    const Record marks{{"hiden", data.hiden()}, {"batyana", overrided_data["batya_name"]}};
    obj_item* food = ItemSpawnItem(*this, data.prefab_to_spawn(), {.target_offset = {0, 0}, .overrides = marks});
    if (food && !tutorial_over()) food->mt_enable = false;
}

void obj_item_object_spawner_double::spawn() {
    overrided_data.set("sposx", std::round(x));
    overrided_data.set("sposy", std::round(y));
    obj_item_object_spawner::spawn();
}

bool obj_item_object_spawner_double::keeps(std::string_view path) const {
    return obj_item_object_spawner::keeps(path) || path == second_prefab();
}

std::optional<std::string_view> obj_item_object_spawner_double::second_prefab() const {
    // An empty optional equals no path, so for other foods keeps() accepts the spawner's own
    // prefab and nothing else.
    if (data.prefab_to_spawn() != food_prefab::raw_chicken) return std::nullopt;
    return food_prefab::cooked_chicken;
}

void tell_spawners_item_is_gone(obj_item& item) {
    for (auto& spawner : each<obj_item_object_spawner>()) spawner.destroyed(item.data.path(), &item);
}
