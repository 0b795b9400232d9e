/*
 * Adds the household's item classes to a world's registry of kinds. The one public function hands
 * the same registry to four helpers, which group the classes by theme and add them to it in place.
 * The groups share no class, so a kind has one line in the whole list. A class is passed as a
 * template argument, so its header has to be included above. A new item class needs both the
 * include and a line in one of the groups.
 */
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
#include "household/liquids/coffee.hpp"
#include "household/liquids/devices.hpp"
#include "household/liquids/flowerpot.hpp"
#include "household/liquids/sink.hpp"
#include "household/liquids/vessels.hpp"
#include "household/liquids/zone.hpp"
#include "household/living/aquarium.hpp"
#include "household/living/bed.hpp"
#include "household/living/clocks.hpp"
#include "household/living/lights.hpp"
#include "household/living/music.hpp"
#include "household/living/toys.hpp"
#include "household/living/tv.hpp"
#include "household/living/wish_board.hpp"
#include "household/restocking/spawners.hpp"

namespace {

// The prefix of a name does not tell its group: obj_interact_test_ occurs here and among the
// kitchen kinds, so look through all the groups before adding one.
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
    // Despite their close names these two plates are separate classes, and each has its own line.
    kinds.add<obj_interact_test_plate>();
    kinds.add<obj_item_plate>();
    kinds.add<obj_item_stove>();
    kinds.add<obj_item_fridge>();
    kinds.add<obj_item_microvave>();
    kinds.add<obj_item_trash_can>();
}

void register_liquids(KindRegistry& kinds) {
    kinds.add<obj_item_kitchen_liquid_container_dragable>();
    kinds.add<obj_item_kitchen_teapot>();
    kinds.add<obj_item_kitchen_teapot_mini>();
    kinds.add<obj_item_kitchen_tetra_pack>();
    kinds.add<obj_item_kitchen_watering_can>();
    kinds.add<obj_item_kitchen_bottle>();
    kinds.add<obj_item_kitchen_container_mini>();
    kinds.add<obj_item_kitchen_cup>();
    kinds.add<obj_item_kitchen_glass>();
    kinds.add<obj_item_kitchen_turka>();
    kinds.add<obj_item_interact_coffee_box>();
    kinds.add<obj_item_flowerpot>();

    kinds.add<obj_liquid_zone>();
    kinds.add<obj_item_furniture_moika>();
    kinds.add<obj_item_kitchen_liquid_interact>();
    kinds.add<obj_item_kitchen_coffe_maker>();
    kinds.add<obj_item_kitchen_juicer>();
    kinds.add<obj_item_fruit_vegetable>();
    kinds.add<obj_item_fruit_apple>();
    kinds.add<obj_item_fruit_orange>();
    kinds.add<obj_item_fruit_pear>();
}

// SwitchedItem is left out: its constructor is protected, and it serves only as the base of the
// lamps and the TV.
void register_living(KindRegistry& kinds) {
    kinds.add<obj_item_tap_action>();
    kinds.add<obj_item_tap_chaines_cat>();
    kinds.add<obj_item_tap_toy>();
    kinds.add<obj_item_balerina>();
    kinds.add<obj_item_globus_big>();
    // It adds nothing to obj_item_tap_action, yet it is a type of its own and is listed as one.
    kinds.add<obj_item_globus_small>();
    kinds.add<obj_item_tap_actionball>();
    kinds.add<obj_item_tesla_ball>();
    kinds.add<obj_item_sand_clock>();

    // The base of the lamps is a kind in its own right. Adding it does not stand in for the
    // classes derived from it, which follow one by one.
    kinds.add<obj_item_lamp_parent>();
    kinds.add<obj_item_lamp>();
    kinds.add<obj_item_lamp_wall>();
    kinds.add<obj_item_lamp_ceiling>();
    kinds.add<obj_item_lava_lamp>();
    // This one and the curtain do not derive from the lamp base, so code that looks for lamps by
    // that type passes them by.
    kinds.add<obj_item_lamp_old>();
    kinds.add<obj_item_shtore>();

    // Stands with the clocks, though by descent it is a tap toy like those at the top.
    kinds.add<obj_item_alarm_clock>();
    kinds.add<obj_item_watch_rect>();
    kinds.add<obj_item_watch_circle>();
    kinds.add<obj_item_clock>();
    kinds.add<obj_item_clock_coco>();

    // The speaker and its disk belong together: the disk names the speaker's kind as its target,
    // and the speaker ignores a dropped item that is not such a disk.
    kinds.add<obj_music_speaker>();
    kinds.add<obj_music_speaker_disk>();
    kinds.add<obj_music_speaker_tap>();
    kinds.add<obj_music_box>();
    kinds.add<obj_item_tv>();
    kinds.add<obj_item_small_tv>();
    // No piece of furniture: the TV creates one for the programme it shows and destroys it before
    // the next.
    kinds.add<obj_tv_program>();

    kinds.add<obj_item_interact_aquarium>();
    kinds.add<obj_item_interact_aquarium_test_futniture>();
    kinds.add<obj_item_interact_fish_food>();
    kinds.add<obj_item_bed>();
    kinds.add<obj_item_wish_list>();
}

}  // namespace

// The helpers do not build on one another, so their order carries no meaning.
void register_household(World& world) {
    register_food(world.kinds);
    register_kitchen(world.kinds);
    register_liquids(world.kinds);
    register_living(world.kinds);
}
