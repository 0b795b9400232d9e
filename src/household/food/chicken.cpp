#include "household/food/chicken.hpp"

#include "framework/sound/sound.hpp"
#include "household/food/changing.hpp"
#include "household/food/prefabs.hpp"
#include "household/kitchen/plates.hpp"
#include "household/kitchen/stove.hpp"

Chicken::Chicken() {
    objects_allowed_for_action = {Kind::of<obj_interact_test_plate>()};
    objects_allowed_for_holders = {Kind::of<obj_item_stove>()};
    need_search_object_to_interact_on_load = true;
}

void obj_item_interact_chicken_raw::on_step() {
    Chicken::on_step();
    if (!is_alive()) return;
    tiks = is_on_active_stove(*this) ? tiks + 1 : 0;
    if (tiks > seconds(3)) fry();
}

void obj_item_interact_chicken_raw::fry() {
    tiks = 0;
    // The overrides say whose it is, so its spawner makes no other until this one is eaten.
    if (turn_into(*this, food_prefab::cooked_chicken, overrided_data)) snd(snd_egg_cooked);
}
