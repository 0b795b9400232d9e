/*
 * Takes liquids from tap, carton, machine and juicer through the vessels, and checks what each one
 * holds, how it looks and whether it can be used again. Barista adds tap and tidying moves to
 * Cook, so a scene typically fills a vessel, sets it aside in the bedroom, pours it on and tips
 * out the rest at the sink. A full vessel takes nothing more, which is why the same glass is
 * emptied between drinks. Contents are not kept over come_back.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "guests/quests/quests.hpp"
#include "guests/stay/suites.hpp"
#include "household/liquids/devices.hpp"
#include "household/liquids/flowerpot.hpp"
#include "household/liquids/sink.hpp"
#include "household/liquids/vessels.hpp"
#include "household/liquids/zone.hpp"
#include "household/wishing.hpp"
#include "support/housekeeper.hpp"

namespace {

// Looked up on each call, since every new Barista brings its own room. The room must have a sink.
obj_item_furniture_moika& sink() {
    return *the<obj_item_furniture_moika>();
}

// What an item must satisfy once nothing is going on with it: movable, not busy, at rest and
// standing on something. An item without a parent counts as stuck.
bool is_free(const obj_item& item) {
    return item.mt_enable && !item.is_ignor_moving && !item.is_busy_variable && item.is_at_rest() && item.parent;
}

struct Barista : Cook {
    using Cook::Cook;

    /// In the bedroom, where there is nothing to pour into.
    void set_aside(double from_bed) {
        // Needs something in hand. Different distances keep things apart, such as the glass at
        // -150 and the kettle at 150.
        drop_at({the(Kind::named("obj_item_bed"))->x + from_bed, 540});
        settle();
    }
    void open_tap() {
        poke(sink());
        step(seconds(1));
    }
    // The tap has to run before the vessel is held under it. Nothing here closes it; the sink does
    // so itself once the vessel is full.
    void fill_at_tap(LiquidContainer& container, double put_down_at = 0) {
        open_tap();
        hold_under(container, sink());
        set_aside(put_down_at);
        step(seconds(1));
    }
    void expect_and_tip_out(LiquidContainer& container, const LiquidData& liquid) {
        EXPECT_TRUE(container.holds(liquid)) << liquid.type;
        pour(container, sink());
        EXPECT_FALSE(container.is_filled) << liquid.type;
        // Pouring at the sink leaves the vessel in the basin, where it would be in the way of the
        // next one.
        fetch(container);
        set_aside(-150);
    }
};

}  // namespace

TEST(Liquids, AllSevenDrinksCanBeMadeInEverySuite) {
    for (int suite = 0; suite < room_cnt; ++suite) {
        SCOPED_TRACE(suite);
        Barista cook(suite);
        // Some bedrooms have a plant, which would drink the water.
        each<obj_item_flowerpot>().destroy_all();
        LiquidContainer& glass = vessel("item_glass");
        cook.fill_at_tap(glass, -150);
        EXPECT_FALSE(sink().active);
        cook.expect_and_tip_out(glass, liquids::water);

        cook.pour(find_item("item_milk"), glass);
        // The carton stays with the glass after pouring, so it is put away before the glass is
        // used again.
        cook.fetch(find_item("item_milk"));
        cook.set_aside(0);
        cook.expect_and_tip_out(glass, liquids::milk);
        // The glass is brought to the machine, which fills it.
        cook.pour(glass, find_item("item_coffee_machine_01"));
        cook.expect_and_tip_out(glass, liquids::coffe);

        LiquidContainer& kettle = vessel("item_teapot_01");
        cook.fill_at_tap(kettle, 150);
        cook.poke(kettle);
        // Tea needs boiled water, so the kettle must not be poured into the teapot any earlier.
        ASSERT_TRUE(cook.wait_until([&] { return kettle.is_liquid_boiled; }));
        cook.pour(kettle, find_item("item_teapot_02"));
        cook.pour(find_item("item_teapot_02"), glass);
        cook.fetch(find_item("item_teapot_02"));
        cook.set_aside(150);
        cook.expect_and_tip_out(glass, liquids::tea);

        obj_item& juicer = find_item("item_juicer_01");
        for (const auto& [fruit, juice] :
             {std::pair{"item_apple", &liquids::jucie_apple}, std::pair{"item_orange", &liquids::jucie_orange},
              std::pair{"item_pear", &liquids::jucie_pear}}) {
            cook.pour(find_item(fruit), juicer);
            // The fruit is used up as the juicer takes it.
            EXPECT_EQ(Cook::count(fruit), 0);
            cook.hold_under(glass, juicer);
            cook.set_aside(-150);
            cook.expect_and_tip_out(glass, *juice);
        }

        LiquidContainer& pot = vessel("item_turka");
        cook.pour(find_item("item_coffee_jar"), pot);
        cook.open_tap();
        cook.hold_under(pot, sink());
        // The pot is still in hand from the tap and goes straight onto the stove.
        cook.drop_in(find_item("item_stove"));
        cook.poke(find_item("item_stove"));
        // The full brewing time, which the coffee pot test below pins to the step.
        cook.step(150);
        cook.pour(pot, glass);
        EXPECT_TRUE(glass.holds(liquids::coffe));
    }
}

TEST(Liquids, TheCartonFillsEmptyVesselsOnlyAndNothingIsSaved) {
    Barista cook(2, Cook::with_guest);
    LiquidContainer& glass = vessel("item_glass");
    obj_item& milk = cook.fetch(find_item("item_milk"));
    const double mood = get_room_mood(2);
    cook.drop_on(glass);
    // The guest must like being served, by 1 to 4 points.
    EXPECT_THAT(get_room_mood(2) - mood, testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_EQ(cook.count_events("other", "obj_item_kitchen_glass + obj_item_kitchen_tetra_pack"), 1);
    EXPECT_EQ(glass.skeleton().animation(), "filling1");
    // The carton must line up its spout with the glass's opening, or the stream would miss it.
    EXPECT_LT(distance(vessel("item_milk").spill_point(), glass.fill_point()), 0.01);
    // The carton cannot be taken away while it pours.
    EXPECT_FALSE(milk.mt_enable);
    cook.step(seconds(2));
    EXPECT_EQ(glass.skeleton().animation(), "idle_on1");
    EXPECT_EQ(glass.skeleton().slot_color("slot_base"), (Color{210, 214, 225}));
    EXPECT_EQ(glass.skeleton().slot_color("slot_top"), colors::white);
    cook.send_guest_away();

    cook.pick_up(glass);
    cook.set_aside(0);
    cook.pour(milk, glass);
    // Still the one sound from the first pour: the full glass was refused.
    EXPECT_EQ(cook.count_sounds(snd_items_spill_1), 1);
    LiquidContainer& cup = vessel("item_cup");
    cook.pour(milk, cup);
    EXPECT_EQ(cup.skeleton().animation(1), "full") << "a full cup must look full";
    cup.as<DrinkingVessel>()->drain();
    cook.step();
    EXPECT_EQ(cup.skeleton().animation(1), "");

    cook.come_back();
    // The glass was full when the room was left and comes back empty.
    EXPECT_EQ(vessel("item_glass").skeleton().animation(), "idle_off");
}

TEST(Liquids, TheCoffeePotNeedsAnUnbrokenSpellOnTheStove) {
    Barista cook;
    LiquidContainer& pot = vessel("item_turka");
    cook.fill_at_tap(pot);
    cook.pour(pot, sink());
    EXPECT_TRUE(pot.holds(liquids::water)) << "it never pours water out";

    cook.pour(find_item("item_coffee_jar"), pot);
    cook.pick_up(pot);
    cook.drop_in(find_item("item_stove"));
    cook.poke(find_item("item_stove"));
    cook.step(100);
    // Being held by a guest interrupts the brewing, although the pot has had 100 of its 150 steps.
    pot.set_hold_by_pers();
    cook.step(200);
    pot.set_hold_by_pers(false);
    // The count starts again from zero. If the earlier 100 steps still counted, coffee would be
    // ready after 50 of these.
    cook.step(149);
    EXPECT_TRUE(pot.holds(liquids::water));
    cook.step();
    EXPECT_TRUE(pot.holds(liquids::coffe));
}

TEST(Juicer, AMirroredOneHasItsSpoutOnTheOtherSide) {
    Barista cook;
    obj_item& juicer = spawn_in_room(cook, "item_juicer_01", {Cook::fridge().x + 400, 540}, {{"obj_direction", -1}});
    cook.pour(find_item("item_pear"), juicer);
    LiquidContainer& glass = vessel("item_glass");
    cook.fetch(glass);
    const auto fills_at = [&](double across) {
        // Corrects for the distance between the glass's position and its opening, so that the
        // opening, not the glass, ends up at the given offset from the juicer.
        cook.carry_to(juicer.position() + Vec2{across, 0} + glass.position() - glass.fill_point());
        cook.step(seconds(2));
        return glass.holds(liquids::jucie_pear);
    };
    // The wrong side goes first, because a glass filled at the right one would pass at both.
    EXPECT_FALSE(fills_at(-35));
    EXPECT_TRUE(fills_at(35));
}

TEST(Sink, TheBasinTakesOneVesselAndSurvivesBeingPlacedAgain) {
    Barista cook;
    LiquidContainer& glass = vessel("item_glass");
    LiquidContainer& kettle = vessel("item_teapot_01");
    cook.pour(glass, sink());
    cook.pour(kettle, sink());
    // The kettle was turned away, because the basin already holds the glass.
    EXPECT_EQ(sink().items_in_slot(0), std::vector<obj_item*>{&glass});
    cook.open_tap();
    cook.step(seconds(4));
    EXPECT_TRUE(glass.holds(liquids::water));
    EXPECT_FALSE(sink().active);

    cook.open_tap();
    ASSERT_TRUE(cook.wait_until([] { return audio().is_playing(snd_items_sink_idle); }));
    // Places the sink anew while its water is running. Its sound must stop, and there must still
    // be one liquid zone, not a second beside the first.
    sink().parent->upd_childs();
    cook.settle();
    EXPECT_FALSE(audio().is_playing(snd_items_sink_idle));
    EXPECT_EQ(each<obj_liquid_zone>().count_if([](const auto& zone) { return zone.parent == &sink(); }), 1);
    cook.hold_under(kettle, sink());
    EXPECT_FALSE(kettle.is_filled);
    cook.set_aside(0);

    // The glass in the basin must come through all this as the same object.
    EXPECT_EQ(glass.parent, &sink());
    cook.pick_up(glass);
    EXPECT_TRUE(glass.draw && sink().is_empty());
}

TEST(Sink, WhatIsLeftInTheBasinIsWithinReachOnComingBack) {
    for (const char* prefab : {"item_glass", "item_teapot_01", "item_turka"}) {
        Barista cook;
        cook.pour(find_item(prefab), sink());
        ASSERT_FALSE(sink().is_empty());
        cook.come_back();
        // A room may have several items of this prefab, and each must be within reach. Setting one
        // aside frees the hand for the next.
        for (obj_item* item : find_items(prefab)) {
            EXPECT_NO_THROW(cook.fetch(*item)) << prefab;
            cook.set_aside(0);
        }
    }
}

TEST(Flowerpot, ItsWateringEndsWhateverBecomesOfIt) {
    for (const bool is_removed : {false, true}) {
        Barista cook;
        LiquidContainer& can = vessel("item_watering_can");
        auto& plant = *the<obj_item_flowerpot>();
        cook.fill_at_tap(can);
        wish_for("plant");
        cook.pick_up(can);
        cook.drop_at(plant.item_box().centre());
        // The plant has had its water, but the can is not released yet, so what follows disturbs a
        // watering in progress.
        ASSERT_TRUE(cook.wait_until([&] { return !plant.is_need_water; }));

        cook.pick_up(plant);
        cook.slide(view().port().centre());
        // Removes the plant while it is being dragged and the can is still tied up with it.
        if (is_removed) plant.destroy_now();
        cook.release();
        cook.step(seconds(3));
        EXPECT_TRUE(is_free(can) && !can.is_filled);
        // The wish needs the plant to survive; the can must be free and empty either way.
        EXPECT_EQ(is_wish_granted(), !is_removed);
    }
}

TEST(Flowerpot, RefusesBoiledWaterAndASecondDrinkWithinAMinute) {
    Barista cook;
    LiquidContainer& can = vessel("item_watering_can");
    // Sets the can's contents directly, without tap or kettle, and reads acceptance from whether
    // it was emptied. A refused can must be free again as well.
    const auto takes = [&](bool boiled) {
        can.is_filled = true;
        can.is_liquid_boiled = boiled;
        cook.pour(can, *the<obj_item_flowerpot>());
        EXPECT_TRUE(is_free(can));
        return !can.is_filled;
    };
    EXPECT_FALSE(takes(true));
    // A refusal does not start the minute's wait, so plain water is taken right after the boiled.
    EXPECT_TRUE(takes(false));
    EXPECT_FALSE(takes(false));
    cook.step(seconds(60));
    EXPECT_TRUE(takes(false));
}

TEST(Liquids, NoHasteLeavesAnythingStuck) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Barista cook;
        cook.remove_return_box();
        // A fixed seed repeats the same moves, and the trace names the one that failed.
        Random chance(seed);
        std::vector<obj_item*> things;
        for (const char* prefab : {"item_glass", "item_cup", "item_milk", "item_teapot_01", "item_turka",
                                   "item_coffee_jar", "item_coffee_machine_01", "item_juicer_01", "item_sink"}) {
            things.push_back(&find_item(prefab));
        }
        for (const obj_item* thing : things) cook.uncover(*thing);
        cook.pour(find_item("item_apple"), find_item("item_juicer_01"));

        for (int move = 0; move < 150; ++move) {
            const Vec2 pixel = scroll_into_view(cook, *chance.pick(things));
            if (chance.chance(0.2)) {
                cook.tap(pixel);
                continue;
            }
            cook.hold(pixel);
            const obj_item& target = *chance.pick(things);
            // The press may have caught nothing, for instance an item that is still pouring; then
            // there is nothing to carry.
            if (drag_id()) cook.carry_to(target.item_box().centre());
            if (chance.chance(0.3)) {
                cook.release_while_pressing(target, chance.integer(0, 7));
            } else {
                cook.release();
            }
            // Half the choices are no wait at all, so the next move often starts in the middle of
            // the last one.
            cook.step(chance.pick({0, 0, 8, 25}));
        }
        cook.step(seconds(8));
        for (const obj_item* thing : things) {
            // The sink is exempt, as it is a fixture and not something to carry.
            EXPECT_TRUE(thing == &sink() || is_free(*thing)) << thing->kind_name();
        }
    }
}

TEST(Quests, CoffeeOnATableEndsTheRoomsQuest) {
    Barista cook;
    cook.hit_key(Key::q);
    EXPECT_TRUE(cook.has_logged("not_complated"));
    EXPECT_FALSE(cook.has_logged("complated ALL"));

    LiquidContainer& cup = vessel("item_cup");
    cook.pour(cup, find_item("item_coffee_machine_01"));
    cook.pick_up(cup);
    cook.drop_in(*the<obj_item_table>());
    // Taking the coffee off the table again must not undo the quest.
    cook.pick_up(cup);
    cook.set_aside(0);
    cook.hit_key(Key::q);
    EXPECT_TRUE(cook.has_logged("complated ALL")) << "it counts until the cup is empty";

    cook.forget();
    const Quest chain{{{"obj_item_stove", "first"},
                       {"obj_item_stove", "second", {"first"}},
                       {"obj_item_stove", "other"},
                       {.obj_index_name = "obj_item_tv", .exclude_bools = {"second"}, .bitwase_or = false}}};
    // Only a cup is handed over, so no stove task is met. "second" waits for "first", while
    // "other" waits for nothing and must be the last line logged; the television task may add none
    // after it.
    chain.check_tasks({&cup});
    EXPECT_EQ(journal()->debug.back(), "other");
}
