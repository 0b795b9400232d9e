/*
 * Offers to bring food back when a food source reports that it can be spawned. An alarm runs the
 * check after loading or on `recheck`, and creates the button at the first need. From then on the
 * first door decides whether the button is seen.
 */
#include "household/kitchen/fridge.hpp"

#include "framework/sound/sounds.hpp"
#include "items/kinds/door.hpp"
#include "items/rewards.hpp"
#include "items/upcalls.hpp"

obj_item_fridge::obj_item_fridge() {
    doors_sfxs = {snd_items_refrigerator_open_2, snd_items_refrigerator_close_2, snd_items_refrigerator_open_1,
                  snd_items_refrigerator_close_1};
}

void obj_item_fridge::init() {
    obj_item_furniture::init();
    // By then the spawners have filled the shelves.
    alarm[check_alarm] = 15;
    if (list_doors.empty()) return;
    first_door = list_doors.front();
    // The weak reference makes a tap harmless once the fridge is gone.
    first_door->onTapCallback = [fridge = Ref<obj_item_fridge>(this)] {
        if (fridge) fridge->swing_first_door();
    };
}

void obj_item_fridge::recheck() {
    // A pending alarm is kept, so repeated calls lead to one check and none cuts short the wait
    // after loading.
    if (!alarm[check_alarm].is_set()) alarm[check_alarm] = 1;
}

void obj_item_fridge::on_alarm(int index) {
    if (index != check_alarm) return obj_item_furniture::on_alarm(index);
    check_restore_food();
    if (restore_btn && (!first_door || first_door->closed)) restore_btn->show();
}

void obj_item_fridge::check_restore_food() {
    if (!each<FoodSource>().first_where([](const FoodSource& source) { return source.can_be_spawned(); })) return;
    if (!restore_btn) restore_btn = instance_create<obj_dialog_btn_restore_foods>(position());
    restore_btn->depth = get_childs_subchilds_max_depth() - 5;
}

void obj_item_fridge::swing_first_door() {
    // The door changes first, because the button follows its new state.
    first_door->change_state();
    if (!restore_btn) return;
    if (first_door->closed) {
        restore_btn->show();
    } else {
        restore_btn->hide();
    }
}

void recheck_fridges() {
    for (obj_item_fridge& fridge : each<obj_item_fridge>()) fridge.recheck();
}
