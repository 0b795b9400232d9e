#include "household/register.hpp"

#include "engine/world/world.hpp"
#include "household/bread/bread_bag.hpp"
#include "household/bread/slices.hpp"
#include "household/bread/toaster.hpp"
#include "household/eggs/egg_box.hpp"
#include "household/eggs/eggs.hpp"
#include "household/eggs/pan.hpp"
#include "household/food/chicken.hpp"
#include "household/food/cutting.hpp"
#include "household/kitchen/fridge.hpp"
#include "household/kitchen/microwave.hpp"
#include "household/kitchen/plates.hpp"
#include "household/kitchen/stove.hpp"
#include "household/kitchen/trash_can.hpp"
#include "household/restocking/spawners.hpp"

namespace {

void register_food(KindRegistry& kinds) {
    kinds.add<obj_item_interact_bread_pack>();
    kinds.add<obj_item_interact_bread_full>();
    kinds.add<obj_item_interact_bread_sliced_pack>();
    kinds.add<obj_interact_test_bread>();
    kinds.add<obj_interact_test_toast>();
    kinds.add<obj_interact_test_bread_toast_lie>();
    kinds.add<obj_interact_test_toast_lie>();
    kinds.add<obj_interact_bred_toast_egg>();

    kinds.add<obj_item_interact_sausage_full>();
    kinds.add<obj_item_interact_sausage_sliced_pack>();
    kinds.add<obj_item_interact_sausage_sliced_single>();

    kinds.add<obj_item_interact_eggs_pack>();
    kinds.add<obj_item_interact_egg>();
    kinds.add<obj_item_interact_fried_egg>();
    kinds.add<obj_item_interact_chicken_raw>();
    kinds.add<obj_item_interact_chicken_coocked>();

    kinds.add<obj_item_object_spawner>();
    kinds.add<obj_item_object_spawner_double>();
    kinds.add<obj_dialog_btn_restore_foods>();
}

void register_kitchen(KindRegistry& kinds) {
    kinds.add<obj_interact_test_toaster>();
    kinds.add<obj_item_interact_slicer>();
    kinds.add<obj_item_interact_knife>();
    kinds.add<obj_item_interact_pan>();
    kinds.add<obj_interact_test_plate>();
    kinds.add<obj_item_plate>();
    kinds.add<obj_item_stove>();
    kinds.add<obj_item_fridge>();
    kinds.add<obj_item_microvave>();
    kinds.add<obj_item_trash_can>();
}

}  // namespace

void register_household(World& world) {
    register_food(world.kinds);
    register_kitchen(world.kinds);
}
