/*
 * Plays kitchen scenes through a Cook, which picks up, drops, pokes and steps the room on, and
 * then checks items by prefab name, parent, position, sound and save record. Food moves along by
 * turning into another prefab, so the scenes look it up under its new name after each stage and
 * read from the parent what it lies on. Order matters: a loaf is sliced before slices are taken, a
 * fridge door is swung before its food is reached, and the stove is poked before anything fries.
 * After come_back the items are looked up afresh instead of through earlier references.
 */
#include "engine/storage/storage.hpp"
#include "framework/sound/sounds.hpp"
#include "hotel/tablet/skin_changer.hpp"
#include "hotel/tablet/tablet.hpp"
#include "household/food/changing.hpp"
#include "household/food/prefabs.hpp"
#include "household/kitchen/plates.hpp"
#include "household/kitchen/stove.hpp"
#include "items/decorating/skins.hpp"
#include "items/records/catalogue_counts.hpp"
#include "support/decorating.hpp"
#include "support/housekeeper.hpp"

namespace {

// Grip offsets from the pan's position, for pick_up. Held here, the pan comes along even with a
// finished egg in it.
constexpr Vec2 pan_handle{45, -5};
// At the bowl the result depends on the food: half-fried bread leaves the pan itself in hand,
// finished toast comes out alone.
constexpr Vec2 pan_bowl{-20, -5};

// Throws instead of returning null, so a scene with no empty plate stops with a clear message. The
// reference is taken before the food is served, so the test can later compare it with the food's
// parent.
obj_item& free_plate() {
    obj_item* plate = each<obj_interact_test_plate>().first_where([](const obj_item& one) { return !one.is_busy(); });
    if (!plate) throw std::runtime_error("No plate is free");
    return *plate;
}

// Expects fridge door 1 to be open and the stove to be on already. The pack is found by kind
// because its prefab name changes with its contents, item_egg_pack_2 becoming item_egg_pack_1. On
// return the fried egg is in the pan.
void fry_egg(Cook& cook) {
    cook.pick_up(Cook::only("obj_item_interact_eggs_pack"));
    cook.drop_on(find_item("item_device_pan"));
    cook.wait_for("item_egg_fried_png");
}

/// Gives the furniture the next of its skins, through its button and the tablet.
void reskin(Cook& cook, obj_item& furniture) {
    // Lets the last line prove that the piece was replaced and not repainted. Callers must not use
    // their furniture reference after this call.
    const Ref<obj_item> old = furniture;
    const AvailableSkins skins = get_avaiable_skins(furniture);
    // There is no wrap-around, so the piece must not already wear the last of its skins.
    const int next = skins.my_ind + 1;
    _SkinChangeCount(skins.entries.at(next).text("_path"), 1);
    choose_action(cook, furniture, callChangeSkin);
    // The tablet needs this time to appear before its icon can be tapped.
    cook.step(seconds(2));
    const obj_planshet& tablet = *the<obj_skin_changer_controller>()->tablet;
    cook.tap(*tablet.icon(next));
    // Tapping the icon only selects the skin; this button applies it.
    cook.click(*tablet.btn_accept);
    cook.step(seconds(2));
    EXPECT_FALSE(old);
}

/// The prefab cannot be read from now on.
void spoil(std::string_view prefab) {
    // Overwrites the prefab with an empty JSON object. It has to happen before the step that would
    // load the prefab.
    storage().write(prefab, "{}");
}

}  // namespace

// A new Cook for each suite gives every round its own kitchen. Within a round the dishes build on
// each other: the toast carries the egg, and the stove lit for the egg later roasts the chicken.
TEST(Cooking, AllFiveDishesCanBeMadeInEverySuite) {
    for (int suite = 0; suite < room_cnt; ++suite) {
        SCOPED_TRACE(suite);
        Cook cook(suite);
        cook.slice_loaf();
        cook.take_slice();
        cook.drop_on(find_item("item_test_toaster"));
        obj_item& plate = free_plate();
        cook.pick_up(cook.wait_for("item_test_bread_fried"));
        cook.drop_on(plate);
        // On a plate the toast changes from item_test_bread_fried to item_bread_lie_fried.
        EXPECT_EQ(find_item("item_bread_lie_fried").parent, &plate);

        cook.swing_door(Cook::fridge(), 1);
        cook.poke(find_item("item_stove"));
        fry_egg(cook);
        cook.put("item_egg_fried_png", "item_bread_lie_fried");
        // The egg and the toast merge into one item, which must stay on the same plate and leave
        // the pan empty.
        EXPECT_EQ(find_item("item_bread_lie_fried_egg").parent, &plate);
        EXPECT_FALSE(find_item("item_device_pan").is_busy());

        cook.take_slice();
        // The slice and the sausage go to different spots, 0 and 300, so that they do not cover
        // each other.
        cook.drop_on_floor(0);
        cook.pick_up(find_item("item_sausage"));
        cook.drop_on_floor(300);
        cook.put("item_knife", "item_sausage");
        cook.pick_up(cook.wait_for("item_sausage_sliced_5"));
        cook.drop_on(find_item("item_test_bread"));
        // Grabbing the cut sausage takes one piece off it: 5 becomes 4, the piece merges with the
        // bread, and no single piece may be left lying about.
        EXPECT_EQ(Cook::count("item_bread_lie_5"), 1);
        EXPECT_EQ(Cook::count("item_sausage_sliced_4"), 1);
        EXPECT_EQ(Cook::count("item_sausage_sliced_single"), 0);

        // The chicken is behind fridge door 0, the eggs behind door 1.
        cook.swing_door(Cook::fridge(), 0);
        cook.swing_door(find_item("item_stove"), 0);
        cook.pick_up(find_item("item_chicken_raw"));
        // Slot 1 is the one behind the stove's door. The stove is still on from the egg, so it is
        // not poked again.
        cook.drop_in(find_item("item_stove"), 1);
        cook.wait_for("item_chicken_coocked");

        cook.come_back();
        // The finished dishes must outlast leaving the room, once each, with no raw chicken
        // brought back beside the cooked one.
        for (const char* dish : {"item_bread_lie_fried_egg", "item_bread_lie_5", "item_chicken_coocked"}) {
            EXPECT_EQ(Cook::count(dish), 1) << dish;
        }
        // Checked by kind, since the plate reference dates from before come_back.
        EXPECT_TRUE(cast<obj_interact_test_plate>(find_item("item_bread_lie_fried_egg").parent));
        EXPECT_EQ(Cook::count("item_chicken_raw"), 0);
    }
}

TEST(Bread, GoesFromTheBagThroughTheSlicerIntoTheToaster) {
    Cook cook;
    EXPECT_EQ(cook.take_from_bag().data.path(), food_prefab::loaf);
    // Taking the loaf turns the bag from item_bread_pack_6 into item_bread_pack_0, and the save
    // must already know only the empty one.
    EXPECT_EQ(Cook::saved("item_bread_pack_0").size(), 1u);
    EXPECT_TRUE(Cook::saved("item_bread_pack_6").empty());

    obj_item& slicer = find_item("item_device_slicer");
    cook.drop_on(slicer);
    // The loaf is replaced by a sliced one at a fixed place on the slicer. Its number counts the
    // slices left, so taking one gives item_bread_sliced_4.
    EXPECT_EQ(cook.wait_for("item_bread_sliced_5").position() - slicer.position(), (Vec2{-80, 10}));
    EXPECT_FALSE(the(Kind::named("obj_dialog_btn_restore_foods"))) << "a loaf that is being cut is not missing";

    obj_item& toaster = find_item("item_test_toaster");
    cook.take_slice();
    EXPECT_EQ(find_item("item_bread_sliced_4").parent, &slicer);
    cook.drop_on(toaster);
    // The tolerance of 0.01 minutes is 0.6 seconds, enough for the frames the test itself has
    // used.
    EXPECT_NEAR(Cook::minutes_until(Cook::saved_date("item_bread_pack_0")), 10, 0.01);
    cook.take_slice();
    cook.drop_on(toaster);
    cook.wait_for("item_test_bread_fried");
    // Extra time in which a wrongly accepted second slice would be toasted too and show up in the
    // counts.
    cook.step(seconds(5));
    EXPECT_EQ(cook.count_sounds(snd_items_toaster_work), 1);
    EXPECT_EQ(Cook::count("item_test_bread_fried"), 1);
    EXPECT_EQ(Cook::count("item_test_bread"), 1) << "a toaster at work takes no more";

    // Gripped beside the bread, so the slicer itself is lifted. The remaining three slices must
    // come off it and settle by themselves.
    cook.pick_up(slicer, Vec2{30, 0});
    cook.drop_on_floor(0);
    EXPECT_NE(find_item("item_bread_sliced_3").parent, &slicer);
    EXPECT_TRUE(find_item("item_bread_sliced_3").is_at_rest());
}

TEST(Bread, TheBagIsCarriedByItsGripAndTakesBreadBack) {
    Cook cook;
    obj_item& bag = find_item("item_bread_pack_6");
    // Held at this offset the bag itself moves, whereas take_from_bag takes out what is inside.
    EXPECT_EQ(&cook.pick_up(bag, Vec2{0, 20}), &bag);
    cook.drop_on_floor(0);

    cook.take_from_bag();
    cook.drop_on(find_item("item_bread_pack_0"));
    // The loaf must vanish into the bag, leaving no loose copy.
    EXPECT_EQ(Cook::count("item_item_bread_fill"), 0);
    cook.slice_loaf();
    // The bag's name counts its slices, so each round looks for the next one: the first slice goes
    // into item_bread_pack_0, the fifth into item_bread_pack_4. That makes five, and taking one
    // out below gives item_bread_pack_4 again.
    for (int slices = 0; slices < 5; ++slices) {
        cook.take_slice();
        cook.drop_on(find_item("item_bread_pack_" + std::to_string(slices)));
    }
    EXPECT_FALSE(the(Kind::named("obj_item_interact_bread_sliced_pack")));
    EXPECT_EQ(cook.take_from_bag().data.path(), food_prefab::bread);
    EXPECT_EQ(Cook::count("item_bread_pack_4"), 1);
}

TEST(Plates, AStackKeepsItsOrderAndItsFoodThroughCarryingLoadingAndReskinning) {
    Cook cook;
    // Finds everything by name on each call, so it holds whether or not the items were rebuilt in
    // between.
    const auto expect_stack = [](const char* when) {
        EXPECT_EQ(find_item("item_plate_1").parent, &find_item("item_plate_0")) << when;
        EXPECT_EQ(find_item("item_bread_lie").parent, &find_item("item_plate_1")) << when;
        EXPECT_EQ(find_item("item_bread_lie").position() - find_item("item_plate_1").position(), (Vec2{0, -5})) << when;
    };
    cook.slice_loaf();
    cook.take_slice();
    cook.drop_on(find_item("item_plate_1"));
    expect_stack("served");

    // Reskins the furniture on which the lower plate stands, so the whole stack has to move to the
    // new piece.
    reskin(cook, *find_item("item_plate_0").parent);
    expect_stack("reskinned");

    // Gripping the lower plate must bring the upper one and its bread along.
    cook.pick_up(find_item("item_plate_0"), Vec2{0, 8});
    cook.drop_on_floor(0);
    expect_stack("carried");
    cook.come_back();
    EXPECT_EQ(find_item("item_plate_1").parent, &find_item("item_plate_0"));
    EXPECT_EQ(find_item("item_bread_lie").parent, &find_item("item_plate_1"));

    // Lifted off the plate, item_bread_lie turns back into plain bread and frees the plate.
    EXPECT_EQ(cook.pick_up(find_item("item_bread_lie")).data.path(), food_prefab::bread);
    EXPECT_FALSE(find_item("item_plate_1").is_busy());
}

TEST(Plates, OneWithAChickenOnItIsHeldFromUnderItsRim) {
    Cook cook;
    // Takes the upper plate off the stack first, so that it stands alone on the floor.
    obj_item& plate = cook.pick_up(find_item("item_plate_1"));
    cook.drop_on_floor(200);
    cook.swing_door(Cook::fridge(), 0);
    cook.put("item_chicken_raw", "item_plate_1");
    // The chicken must not take the grab here: 25 from the plate's position, the plate itself has
    // to come up.
    EXPECT_EQ(&cook.pick_up(plate, Vec2{0, 25}), &plate);
    cook.drop_on_floor(400);
    EXPECT_EQ(find_item("item_chicken_raw").parent, &plate);
}

TEST(Pan, KeepsItsEggWhenTheTableUnderItIsReskinned) {
    Cook cook;
    cook.swing_door(Cook::fridge(), 1);
    cook.poke(find_item("item_stove"));
    fry_egg(cook);
    obj_item& pan = cook.pick_up(find_item("item_device_pan"), pan_handle);
    cook.drop_in(find_item("item_table_3"));
    reskin(cook, *pan.parent);
    // Only the table is replaced. The pan must be the same object as before, which is why its
    // reference still works here.
    EXPECT_TRUE(pan.is_at_rest());
    EXPECT_EQ(find_item("item_egg_fried_png").parent, &pan);
    EXPECT_EQ(find_item("item_egg_fried_png").position() - pan.position(), (Vec2{-20, -1}));
}

TEST(Pan, FriesBreadOverSeveralStaysAndTakesNothingOnTopOfIt) {
    Cook cook;
    cook.slice_loaf();
    cook.take_slice();
    cook.drop_on(find_item("item_device_pan"));
    cook.come_back();
    cook.take_slice();
    cook.drop_on(find_item("item_device_pan_1"));
    // With a slice in it the pan is item_device_pan_1. It refuses the second slice, which stays
    // loose.
    EXPECT_EQ(Cook::count("item_test_bread"), 1);

    obj_item& stove = find_item("item_stove");
    cook.poke(stove);
    // Frying adds up over separate stays: 39 steps here and 20 after the break make the toast,
    // though the first stay alone leaves it half done.
    cook.step(39);
    obj_item& pan = find_item("item_device_pan_1");
    EXPECT_EQ(&cook.pick_up(pan, pan_bowl), &pan) << "half-fried bread stays in";
    cook.step(seconds(3));
    cook.drop_in(stove);
    cook.step(20);
    EXPECT_EQ(cook.count_sounds(snd_egg_cooked), 1);

    // The pan is now item_device_pan_fr_1. Taking the toast out turns it back into the empty
    // item_device_pan, still on the stove.
    EXPECT_EQ(cook.pick_up(find_item("item_device_pan_fr_1"), pan_bowl).data.path(), food_prefab::toast);
    EXPECT_EQ(find_item("item_device_pan").parent, &stove);
    EXPECT_FALSE(find_item("item_device_pan").is_busy());
}

TEST(Pan, AnEggThatWasLeftRawCracksAgainAndFinishesInAPanThatIsCarriedOff) {
    Cook cook;
    cook.swing_door(Cook::fridge(), 1);
    cook.put("item_egg_pack_2", "item_device_pan");
    // The stove is off, so five seconds leave the egg raw.
    cook.step(seconds(5));
    cook.come_back();
    obj_item& pan = find_item("item_device_pan");
    EXPECT_EQ(find_item("item_egg_anim").parent, &pan);
    EXPECT_FALSE(find_item("item_egg_anim").mt_enable);

    cook.poke(find_item("item_stove"));
    cook.pick_up(pan, pan_handle);
    cook.carry_to(pan.position() + Vec2{-300, -100});
    // The egg must finish while the pan is in the air, and swapping raw for fried must not make
    // the player drop the pan.
    EXPECT_EQ(cook.wait_for("item_egg_fried_png").parent, &pan);
    EXPECT_EQ(drag_id(), &pan);
    cook.drop_on_floor(0);
    EXPECT_EQ(find_item("item_egg_fried_png").position() - pan.position(), (Vec2{-20, -1}));
}

TEST(Stove, CooksAChickenInThreeSecondsOnEndAndIgnoresATapWhileItSwitches) {
    Cook cook;
    auto& stove = *the<obj_item_stove>();
    cook.swing_door(Cook::fridge(), 0);
    cook.swing_door(find_item("item_stove"), 0);
    // Copied out now, because the raw chicken is replaced when it is done.
    const Value owner = cook.pick_up(find_item("item_chicken_raw")).overrided_data["batyana"];
    cook.drop_in(stove, 1);

    cook.poke(stove);
    cook.poke(stove);
    // The second poke fell while the stove was still switching on. Had it counted, the stove would
    // be off.
    EXPECT_TRUE(stove.active);
    cook.step(60);
    // This one comes after switching on has ended, so it does turn the stove off, through the same
    // animation.
    cook.poke(stove);
    EXPECT_TRUE(stove.skeleton().is_playing("inclusion"));
    cook.step(seconds(2));
    EXPECT_TRUE(stove.skeleton().is_playing("idle_off"));

    // The tap's own frame is the first.
    cook.poke(stove);
    // The 60 steps of the first spell do not shorten this one. After 89 steps the chicken is still
    // raw, and a single further step finishes it.
    cook.step(89);
    EXPECT_EQ(Cook::count("item_chicken_coocked"), 0);
    cook.step();
    // Checked in the very step that finishes the chicken: the save must already hold it, with the
    // raw one's value carried over.
    EXPECT_EQ(Cook::saved("item_chicken_coocked").at(0).record("_overrided_data")["batyana"], owner);
    cook.settle();
    EXPECT_FALSE(the(Kind::named("obj_dialog_btn_restore_foods")));
}

TEST(Microwave, IsLitWhileOpenAndKeepsThePlainPlate) {
    Cook cook;
    obj_item& microwave = find_item("item_microwave");
    cook.swing_door(microwave, 0);
    // idle2 belongs to the open door and idle1 to the closed one.
    EXPECT_TRUE(microwave.skeleton().is_playing("idle2"));
    cook.pick_up(find_item("item_plate_plain"));
    cook.drop_in(microwave);
    cook.swing_door(microwave, 0);
    EXPECT_TRUE(microwave.skeleton().is_playing("idle1"));
    cook.come_back();
    EXPECT_EQ(find_item("item_plate_plain").parent, &find_item("item_microwave"));
}

TEST(Cooking, APackOrPanStaysWhenItsNextPrefabIsMissing) {
    Cook cook;
    cook.slice_loaf();
    // These are the prefabs the pan and the bag would turn into on taking a slice;
    // item_bread_pack_0 would become item_bread_pack_1.
    spoil(path_with_count(food_prefab::path_normal, 1));
    spoil("prefabs/interacts/food/item_bread_pack_1.json");
    for (const char* prefab : {"item_device_pan", "item_bread_pack_0"}) {
        cook.take_slice();
        cook.drop_on(find_item(prefab));
        EXPECT_FALSE(find_item(prefab).is_busy()) << prefab;
        // Exactly one record under the old name shows that the item was neither lost nor doubled
        // by the refused swap.
        EXPECT_EQ(Cook::saved(prefab).size(), 1u) << prefab;
    }

    spoil("prefabs/interacts/food/item_egg_pack_1.json");
    cook.swing_door(Cook::fridge(), 1);
    obj_item& box = find_item("item_egg_pack_2");
    // With no item_egg_pack_1 to turn into, the pack gives out no egg and is lifted whole.
    EXPECT_EQ(&cook.pick_up(box), &box);
    EXPECT_EQ(Cook::count("item_egg_png"), 0);
}

TEST(Eggs, InTheTutorialAnEggThatIsDroppedOnNothingFliesBack) {
    Cook cook;
    cook.swing_door(Cook::fridge(), 1);
    cook.poke(find_item("item_stove"));
    set_tutorial_stage(Tutorial::eggs);
    cook.pick_up(find_item("item_egg_pack_2"));
    cook.drop_on_floor(200);
    // The egg goes back into its pack, which counts two again, and no loose one remains.
    EXPECT_EQ(Cook::count("item_egg_png"), 0);
    EXPECT_EQ(Cook::count("item_egg_pack_2"), 1);

    fry_egg(cook);
    // Once an egg is fried, the pack is locked against taking another.
    EXPECT_FALSE(find_item("item_egg_pack_1").mt_enable);
    cook.pick_up(find_item("item_egg_fried_png"));
    cook.drop_on_floor(200);
    EXPECT_EQ(find_item("item_egg_fried_png").parent, &find_item("item_device_pan"));
}

TEST(Cooking, WhatIsDroppedInFrontOfACupboardDoesNotEndUpBehindIt) {
    Cook cook;
    obj_item& knife = find_item("item_knife");
    cook.pick_up(knife);
    for (const obj_item* piece : {&Cook::fridge(), &find_item("item_stove")}) {
        cook.drop_at({piece->x, 450});
        cook.settle();
        // Getting the knife back shows that nothing covers it, and leaves it in hand for the next
        // drop.
        EXPECT_EQ(&cook.pick_up(knife), &knife);
    }
}

TEST(Serving, TheGuestEatsFromAPlateAndPassesOnAPieceFromAPack) {
    constexpr int until_hearts_are_gone = seconds(45);
    Cook cook(2, Cook::with_guest);
    const Instance& guest = *the(Kind::named("obj_pers"));
    obj_item& plate = find_item("item_plate_1");
    cook.pick_up(spawn_in_room(cook, "item_bread_lie_5", {Cook::fridge().x, 540}));
    cook.drop_on(plate);
    cook.step(until_hearts_are_gone);
    // An assertion, since the rest makes no sense if the sandwich came up instead of its plate.
    ASSERT_EQ(&cook.pick_up(plate), &plate);
    cook.drop_at(guest.position() - Vec2{0, 200});
    ASSERT_TRUE(cook.wait_until([&] { return plate.is_at_rest(); }));
    EXPECT_EQ(Cook::count("item_bread_lie_5"), 0);
    EXPECT_FALSE(plate.is_busy());
    // The sandwich was spawned and not taken from the bag, yet after the meal the full bag has a
    // date over nine minutes ahead.
    EXPECT_GT(Cook::minutes_until(Cook::saved_date("item_bread_pack_6")), 9);

    cook.step(until_hearts_are_gone);
    obj_item& bag = cook.pick_up(find_item("item_bread_pack_6"), Vec2{0, 20});
    cook.drop_at(guest.position() - Vec2{0, 100});
    cook.settle();
    ASSERT_TRUE(bag.hold_by_pers);
    // Presses on the bag away from its grip while the guest holds it, so the drag must pull out
    // the loaf. hold works in window pixels, hence the conversion.
    cook.hold(view().room_to_window(bag.position() - Vec2{0, 20}));
    cook.slide(view().port().centre() + Vec2{300, 0});
    EXPECT_EQ(drag_id(), &find_item("item_item_bread_fill"));
    cook.release();
    cook.settle();
    EXPECT_TRUE(find_item("item_item_bread_fill").is_at_rest());
    // Without its loaf the bag is item_bread_pack_0, so it is looked up by that name and not
    // through bag.
    EXPECT_TRUE(find_item("item_bread_pack_0").is_at_rest());
}
