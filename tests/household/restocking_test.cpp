/*
 * Follows food from the trash can back to its place. Throwing it away saves a date for its
 * spawner, and a watched video, the passing of that date or a clock set back brings it in again.
 * The tests move game_clock() and then step the game, so that the spawners can notice the new
 * time. Others cover the red tint over the can, a pack that falls due while in the hand, and
 * surplus eggs.
 */
#include "framework/upcalls.hpp"
#include "household/restocking/restore_button.hpp"
#include "items/rewards.hpp"
#include "support/housekeeper.hpp"

namespace {

// Run after a clock change, so that the spawners have looked at their dates again by the end.
constexpr int steps_between_checks = 1024;

// Needs an item in the hand already, and returns only when the throw has played out.
void throw_away(Cook& cook) {
    cook.drop_on(find_item("item_trash_can"));
    cook.settle();
}

}  // namespace

TEST(Restocking, AThrownAwayChickenComesBackForAVideo) {
    Cook cook;
    cook.swing_door(Cook::fridge(), 0);
    // A Ref turns empty when its item is destroyed, which is how the test sees below that the
    // chicken is gone.
    const Ref<obj_item> chicken = cook.pick_up(find_item("item_chicken_raw"));
    cook.drop_at(find_item("item_trash_can").item_box().centre());
    ASSERT_TRUE(cook.wait_until([&] { return cook.count_events("other", "drag_interaction") == 1; }));
    // The interaction is logged first and the trashing exactly 15 steps later, so 14 steps must
    // still show nothing.
    cook.step(14);
    EXPECT_EQ(cook.count_events("other", "drag_trash"), 0);
    cook.step();
    EXPECT_EQ(cook.count_events("other", "drag_trash"), 1);
    EXPECT_FALSE(chicken);
    EXPECT_NEAR(Cook::minutes_until(Cook::saved_date("item_spawner_chicken")), 10, 0.01);

    cook.settle();
    const Ref<obj_dialog_btn_restore_foods> button = the<obj_dialog_btn_restore_foods>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->alpha, 0) << "the door is open";
    // The tap's own frame is the first.
    cook.tap_door(Cook::fridge(), 0);
    // With the frame of the tap, this makes 12 frames and the button is still fading in; the 13th
    // completes it.
    cook.step(11);
    EXPECT_LT(button->alpha, 1);
    cook.step();
    EXPECT_EQ(button->alpha, 1);
    cook.settle();

    cook.click(*button);
    EXPECT_TRUE(is_popup_open());
    deliver_video_reward();
    cook.settle();
    EXPECT_EQ(Cook::count("item_chicken_raw"), 1);
    // The reward must clear the date as well, or the spawner would still have a chicken due.
    EXPECT_EQ(Cook::saved_date("item_spawner_chicken"), ItemData::nothing_to_spawn);
    EXPECT_FALSE(the<obj_dialog_btn_restore_foods>());
}

TEST(TrashCan, StandsClearOfTheFridgeDoorAndTurnsFoodRed) {
    // Turns on pixels, because the test reads the drawn colour.
    Cook cook(2, Cook::alone, {.pixels = true});
    const obj_item& can = find_item("item_trash_can");
    cook.swing_door(Cook::fridge(), 1);
    // The smaller depth lies in front, so the can is drawn over the open door.
    EXPECT_LT(can.depth, Cook::fridge().list_doors.at(1)->depth);

    for (const char* prefab : {"item_pear", "item_sausage"}) {
        const obj_item& food = cook.pick_up(find_item(prefab));
        const auto is_red_at = [&](Vec2 point) {
            cook.carry_to(point);
            const Color seen = cook.pixel(Play::middle_of(food));
            // Any strength of red passes as long as green and blue are gone: 180, 0, 0 is red and
            // 180, 20, 0 is not.
            return seen == Color{seen.red, 0, 0};
        };
        EXPECT_FALSE(is_red_at(can.position() + Vec2{0, 20})) << prefab;
        EXPECT_TRUE(is_red_at(can.item_box().centre())) << prefab;
        throw_away(cook);
    }
}

TEST(Restocking, FoodComesBackAfterTenMinutesOrWhenTheClockIsSetBack) {
    const struct {
        double minutes;
        int restocked;
    } cases[] = {{8, 0}, {10, 1}, {-2, 1}};
    // Food falls due ten minutes after it is thrown away, so 8 minutes are too few and 10 are
    // enough. Setting the clock back by 2 leaves 12 to go, more than was ever set, and restocks as
    // well.
    for (const auto [minutes, restocked] : cases) {
        SCOPED_TRACE(minutes);
        Cook cook;
        cook.swing_door(Cook::fridge(), 1);
        for (const char* prefab : {"item_sausage", "item_egg_pack_2", "item_apple"}) {
            cook.pick_up(find_item(prefab));
            throw_away(cook);
        }
        cook.take_from_bag();
        throw_away(cook);
        EXPECT_EQ(cook.count_events("other", "drag_trash"), 4);
        // Four items went into the can, but the apple logs no interaction.
        EXPECT_EQ(cook.count_events("other", "drag_interaction"), 3) << "fruit earns no hearts in the can";

        game_clock().skip(minutes * 60);
        cook.step(steps_between_checks);
        for (const char* prefab : {"item_sausage", "item_egg_pack_2", "item_apple", "item_bread_pack_6"}) {
            EXPECT_EQ(Cook::count(prefab), restocked) << prefab;
        }
    }
}

TEST(Restocking, APackIsNotReplacedInTheHand) {
    Cook cook;
    cook.take_from_bag();
    throw_away(cook);
    // Held as a Ref, so that the check below can tell this very bag from a new one put in its
    // place.
    const Ref<obj_item> bag = cook.pick_up(find_item("item_bread_pack_0"));
    game_clock().skip(600);
    cook.step(steps_between_checks);
    ASSERT_TRUE(bag && drag_id() == bag);
    // Only now, out of the hand, may the empty bag give way to a full one.
    cook.drop_on_floor(0);
    EXPECT_TRUE(find_item("item_bread_pack_6").is_at_rest());
}

TEST(Restocking, SpareEggsNeitherJamNorLoseTheBox) {
    Cook cook;
    cook.swing_door(Cook::fridge(), 1);
    const double x = Cook::fridge().x;
    for (int egg = 0; egg < 4; ++egg) spawn_in_room(cook, "item_egg_png", {x + 60 * egg, 540});
    // The box already holds two eggs and still takes this one: the loose eggs drop from 4 to 3 and
    // the box remains item_egg_pack_2.
    cook.put("item_egg_png", "item_egg_pack_2");
    EXPECT_EQ(Cook::count("item_egg_png"), 3);

    cook.pick_up(find_item("item_egg_pack_2"));
    cook.drop_on_floor(-100);
    cook.step(steps_between_checks);
    EXPECT_EQ(Cook::count("item_egg_pack_0"), 1);

    // A second swing of the same door shuts it again.
    cook.swing_door(Cook::fridge(), 1);
    cook.put("item_egg_png", "item_egg_pack_0");
    EXPECT_EQ(Cook::count("item_egg_png"), 4) << "no egg goes through a shut door";
}
