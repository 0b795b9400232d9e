/*
 * Plays out a guest's life in a suite: walking, being carried, sitting, taking and consuming
 * things, and sleeping. The suite tests give the guest a wish, drop it somewhere or hand it
 * something, then step the game until a named animation starts or the guest comes to rest.
 * Requests become tasks in the guest's queue, and the outcome is read from its posture, its
 * position, the logged events and the saved mood. The frame limits given to plays and wait_until
 * are part of the checks, since they bound how long a reaction may take.
 */
#include "framework/globals.hpp"
#include "household/liquids/vessels.hpp"
#include "household/living/lights.hpp"
#include "items/kinds/furniture.hpp"
#include "support/visit.hpp"

using testing::ElementsAre;

namespace {

using enum Action;

// Copies just the actions out of the queue, so that a test can compare the plan before a frame has
// carried it out. The guest must exist.
std::vector<Action> queued() {
    std::vector<Action> actions;
    for (const Task& task : the<obj_pers>()->tasks) actions.push_back(task.action);
    return actions;
}

using Guest = Visit;

TEST_F(Guest, GetsUpAndTurnsOnItsWayAndStopsWhenPressed) {
    enter();
    guest().add_task(sit_down);
    ASSERT_TRUE(plays("idle_sit_01"));
    guest().add_move(300);
    guest().add_move(700);
    // The second move is planned from where the first one ends: from 300 the way to 700 leads
    // right, so the guest must first turn back from its left-hand walk. Getting up is queued once,
    // ahead of both.
    EXPECT_THAT(queued(), ElementsAre(get_up, turn_left, walk_left, turn_back_from_left, turn_right, walk_right));

    guest().add_move(900, Queueing::interrupt);
    // An interrupting move drops the walks still waiting but keeps get_up, because the guest is
    // still seated and cannot walk from there.
    EXPECT_THAT(queued(), ElementsAre(get_up, turn_right, walk_right));
    ASSERT_TRUE(plays("move"));
    play.step(10);
    // Ten frames of walking take it 40 pixels on from 500, so it covers 4 a frame.
    EXPECT_EQ(guest().x, 540);
    EXPECT_EQ(play.count_sounds(snd_character_move_woman), 1);

    play.tap(pixel(chest()));
    ASSERT_TRUE(comes_to_rest());
    EXPECT_EQ(guest().x, 540);
    // Stopping must pull the target back to the current place, or the guest would still have
    // somewhere to go.
    EXPECT_EQ(guest().tar_x, 540);
    EXPECT_EQ(guest().cur_state, Posture::standing);

    play.tap(pixel(chest()));
    EXPECT_THAT(guest().skeleton().animation(), testing::AnyOf("idle_3", "idle_6"));
}

TEST_F(Guest, FallsBackToTheFloorAndThenStrollsAgainAndAgain) {
    enter();
    // A wish makes the guest follow the view, which would get in the way of free strolls.
    clear_all_room_wish();
    carry_guest_to({800, 100});
    EXPECT_EQ(guest().position(), (Vec2{800, 300}));
    EXPECT_EQ(guest().cur_state, Posture::carried);
    play.release();
    ASSERT_TRUE(comes_to_rest());
    EXPECT_EQ(guest().y, 520);

    for (int stroll = 0; stroll < 4; ++stroll) {
        ASSERT_TRUE(play.wait_until([] { return !guest().tasks.empty(); }, seconds(20)));
        // The target is read as soon as the task is queued. A stroll shorter than 300 pixels does
        // not count as one.
        EXPECT_GE(std::abs(guest().tar_x - guest().x), 300);
        ASSERT_TRUE(play.wait_until([] { return guest().tasks.empty(); }, seconds(60)));
    }
}

TEST_F(Guest, SitsOnTheSofaEvenWhenLetGoOnItsFloorLine) {
    enter();
    const obj_item& sofa =
        *each<obj_item>().first_where([](auto& item) { return item.data.paint_info().item() == "sofa_1"; });
    const Rect surface = Rect::around(sofa.polygons[0].points);
    // The drop is 5 pixels inside the left end of the seat, at floor height. The guest must still
    // choose the sofa and be moved in to 30 pixels from that end.
    drop_guest_at({surface.left + 5, 520});
    ASSERT_TRUE(plays("idle_sit_01"));
    EXPECT_EQ(count_events("drag_sit"), 1);
    EXPECT_EQ(guest().x, surface.left + 30);
    EXPECT_GE(guest().y, surface.top + 70);
    EXPECT_LT(guest().depth, sofa.depth);

    obj_item& chicken = put_near_guest("item_chicken_coocked");
    drop_item_at(chicken, head());
    // Seated on the sofa, the guest does not take food dropped at its head. The next test shows
    // that it does take things when seated on the floor line.
    EXPECT_FALSE(chicken.hold_by_pers);
    EXPECT_TRUE(chicken.mt_enable);
}

TEST_F(Guest, SitsOnItsFloorLineBeforeASeatThatIsTooHighAndThereTakesThings) {
    enter();
    obj_item& seat = find_item("item_sofa_1");
    // Raising the seat by 60 pixels puts it out of reach, so the guest sits at 520 in front of it
    // instead of on it.
    for (Vec2& corner : seat.polygons.at(0).points) corner.y -= 60;
    stand_at(seat.x);
    drop_guest_at({seat.x, 500});
    ASSERT_TRUE(plays("idle_sit_01"));
    EXPECT_EQ(guest().y, 520);
    EXPECT_TRUE(guest().give_item(put_near_guest("item_beer_01")));
}

TEST_F(Guest, FollowsTheViewOnlyWithAWish) {
    enter();
    scroll_to(play, -2000);
    play.step(10);
    EXPECT_EQ(guest().x, 500);

    voice({WishType::activity, "fish"});
    ASSERT_TRUE(comes_to_rest());
    // The guest stops 200 pixels inside the edge of the view that it reaches first, here the right
    // one. Coming from the other side it would stop at view_x + 200, as the last Sleep test shows.
    EXPECT_DOUBLE_EQ(guest().x, global().view_x_2 - 200);
    play.step();
    EXPECT_DOUBLE_EQ(the<obj_wish>()->x, guest().x - 150) << "The cloud stands towards the middle";
}

TEST_F(Guest, HoldsAToyForTenSecondsUnlessItIsPulledAway) {
    enter();
    stand_at(800);
    obj_item& toy = put_near_guest("item_beer_01");
    drop_item_at(toy, chest());
    EXPECT_EQ(count_events("drag_in_hands"), 1);
    // Five frames short of ten seconds the toy must still be in its hands, and the putting down
    // must begin within the next ten frames.
    play.step(seconds(10) - 5);
    EXPECT_LT(distance(toy.contact_point(), chest()), 25);
    ASSERT_TRUE(plays("item_end", 10));
    // The animation starts before the toy has landed, so its final state can be checked only once
    // its curve has ended.
    ASSERT_TRUE(play.wait_until([&] { return !toy.is_move_by_curve; }));
    EXPECT_TRUE(toy.parent && toy.mt_enable && !toy.is_busy());

    ASSERT_TRUE(guest().give_item(toy));
    toy.mt_enable = false;
    ASSERT_TRUE(plays("item_idle"));
    play.press(pixel(chest()));
    play.slide(pixel(chest() + Vec2{240, 0}));
    // The press lands on the guest's chest, yet the drag must take hold of the toy and leave the
    // guest standing where it is.
    EXPECT_EQ(drag_id(), &toy);
    EXPECT_GT(toy.x, guest().x + 150);
    EXPECT_FALSE(guest().dragged);
    EXPECT_TRUE(guest().skeleton().is_playing("item_release"));
}

TEST_F(Guest, WalksOffEmptyHandedWhilePuttingSomethingDown) {
    enter();
    voice({WishType::activity, "fish"});
    drop_item_at(put_near_guest("item_beer_01"), chest());
    ASSERT_TRUE(plays("item_end", seconds(11)));
    // Scrolling sends the guest off in the middle of item_end. It must finish in the plain
    // standing posture and not stay stuck in the one for holding.
    scroll_to(play, 0);
    play.step();
    ASSERT_TRUE(comes_to_rest());
    EXPECT_EQ(guest().cur_state, Posture::standing);
}

TEST_F(Guest, EatsWhatItWishedForWhereverThatIsDropped) {
    const Record wish{{"scen_type", 2}, {"scen_name", "chicken"}};
    enter({{"room_2", Record{{"locked", false}, {"pers", 0}, {"wish", wish}}}});
    // A wish loaded from the save is not voiced at once. Its cloud comes up within three seconds,
    // with one sound and one quest event.
    EXPECT_FALSE(the<obj_wish>());
    play.step(seconds(3));
    EXPECT_EQ(play.count_sounds(snd_items_wish_cloud), 1);
    EXPECT_EQ(count_events(R"("quests":"starts")"), 1);

    const Ref<obj_item> chicken = put_near_guest("item_chicken_coocked");
    drop_item_at(*chicken, chest());
    ASSERT_TRUE(plays("act_eating2"));
    // The food is destroyed as soon as eating starts, so the Ref turns false here while the mood
    // is still to come.
    EXPECT_FALSE(chicken);
    play.tap(pixel(chest()));
    EXPECT_FALSE(guest().give_item(put_near_guest("item_beer_01"))) << "Its mouth is full";

    ASSERT_TRUE(plays("act_joy"));
    EXPECT_EQ(count_events("drag_in_head"), 1);
    EXPECT_EQ(count_events("eating"), 1);
    EXPECT_EQ(count_events(R"("roast_chicken":"right")"), 1);
    // A fulfilled wish adds 10 to the starting mood of 50.
    EXPECT_EQ(saved_mood(), 60);
}

TEST_F(Guest, EatsOtherFoodOnlyFromAboveAndPutsThePlateDown) {
    enter();
    voice({WishType::food, "bread"});
    obj_item& plate = put_near_guest("item_plate_0");
    const Ref<obj_item> egg = spawn_in_room(play, "item_egg_fried_png", {guest().x + 250, 560});
    drop_item_at(*egg, plate.position());
    // The egg must have become the plate's child first, or the plate would be handed over empty.
    ASSERT_TRUE(play.wait_until([&] { return egg->parent == &plate; }));

    guest().give_item(plate);
    EXPECT_THAT(queued(), ElementsAre(take_item));
    // The same plate at its old height was merely taken. Raised to the head it is eaten from,
    // although egg is not what the guest wished for.
    plate.y = head().y;
    guest().give_item(plate);
    ASSERT_TRUE(plays("act_eating"));
    EXPECT_FALSE(egg || plate.visible);
    const int mood = saved_mood();

    ASSERT_TRUE(plays("act_sadness"));
    EXPECT_EQ(count_events(R"("eat_hot_toast":"wrong")"), 1);
    // The wrong food still earns 3, even though the guest looks sad.
    EXPECT_EQ(saved_mood(), mood + 3);
    EXPECT_TRUE(plate.visible && plate.mt_enable && !plate.is_busy());
}

TEST_F(Guest, DrinksFromAGlassOrACupAndThanksAlsoForWhatItDidNotAskFor) {
    enter();
    stand_at(800);
    voice({WishType::drink, "orange"});
    // The prefab has to be a LiquidContainer, since the result of the cast is dereferenced
    // unchecked. The vessel is filled before the drop so that there is something to drink on
    // arrival.
    const auto serve = [&](std::string_view prefab, const LiquidData& liquid, Vec2 at) -> LiquidContainer& {
        auto& vessel = *put_near_guest(prefab).as<LiquidContainer>();
        vessel.set_liquid(&liquid);
        vessel.is_filled = true;
        drop_item_at(vessel, at);
        return vessel;
    };

    const LiquidContainer& glass = serve("item_glass", liquids::jucie_orange, chest());
    ASSERT_TRUE(plays("act_drink_glass"));
    EXPECT_EQ(guest().skeleton().slot_color("w4"), liquids::jucie_orange.slot_base_color);
    ASSERT_TRUE(plays("act_joy"));
    EXPECT_EQ(saved_mood(), 60);
    EXPECT_TRUE(glass.visible && glass.mt_enable && !glass.is_filled);

    clear_all_room_wish();
    play.step(seconds(4));
    each<Pickup>().destroy_all();
    // Orange was wished for, so the chest was good enough. Tea was not, so it is offered at the
    // head, and it adds 3 to the 60 instead of 10.
    serve("item_cup", liquids::tea, head());
    ASSERT_TRUE(plays("act_drink_cup"));
    ASSERT_TRUE(comes_to_rest());
    EXPECT_EQ(count_events("drinking"), 2);
    EXPECT_EQ(saved_mood(), 63);
}

TEST_F(Guest, ForgetsAMealThatAWalkCutsShort) {
    enter();
    voice({WishType::food, "chicken"});
    const Ref<obj_item> chicken = put_near_guest("item_chicken_coocked");
    drop_item_at(*chicken, chest());
    scroll_to(play, 0);
    ASSERT_TRUE(plays("item_walk_left", 3));
    ASSERT_TRUE(plays("item_end", seconds(11)));
    // The walk interrupts the meal before the chicken is used up. It is put down whole, and giving
    // it again must start a new meal that fulfils the wish.
    ASSERT_TRUE(chicken);
    EXPECT_TRUE(guest().give_item(*chicken));
    EXPECT_TRUE(plays("act_joy"));
}

// Starts with the guest standing beside the bed. Sleep needs three things together: the guest
// lying down, a curtain drawn and a wish for sleep, and the tests take these away one at a time.
struct Sleep : Visit {
    void SetUp() override {
        enter();
        stand_at(the<obj_item_bed_blanket>()->x + 130);
    }

    void put_to_bed() {
        drop_guest_at({the<obj_item_bed_blanket>()->x, 430});
        EXPECT_EQ(guest().cur_state, Posture::lying);
    }

    void draw_curtain() {
        const obj_item_shtore& curtain = *each<obj_item_shtore>().nearest(guest().position());
        const Rect box = window_box(curtain);
        // Aims at a point 10% across and 30% down the curtain's box on the screen. For a box of
        // 200 by 100 that is 20 right and 30 down from its corner.
        play.tap(box.corner() + box.size() * Vec2{0.1, 0.3});
        EXPECT_TRUE(curtain.closed);
    }

    void ring_clock() { play.tap(find_item("item_item_watch_rect_blue")); }
    [[nodiscard]] bool falls_asleep() { return plays("sleep", seconds(10)); }
};

TEST_F(Sleep, AFullSleepInTheDarkFulfilsTheWishOnce) {
    voice({WishType::activity, "sleep"});
    put_to_bed();
    EXPECT_FALSE(falls_asleep()) << "It is light";
    EXPECT_EQ(guest().y, 475);

    draw_curtain();
    ASSERT_TRUE(falls_asleep());
    // One frame short of a minute the sleep has not paid yet: the cloud is hidden and the mood is
    // still 50. The reward comes with waking.
    play.step(seconds(60) - 1);
    EXPECT_FALSE(the<obj_wish>()->visible);
    EXPECT_EQ(saved_mood(), 50);
    ASSERT_TRUE(plays("idle_01", seconds(3)));
    EXPECT_EQ(saved_mood(), 60);
    EXPECT_THAT(queued(), ElementsAre());

    clear_all_room_wish();
    EXPECT_FALSE(falls_asleep());
}

TEST_F(Sleep, AClockSpoilsThatSleepButNotTheNext) {
    voice({WishType::activity, "sleep"});
    put_to_bed();
    draw_curtain();
    ASSERT_TRUE(falls_asleep());
    // A clock tapped during the sleep wakes the guest within three seconds and without a reward,
    // but the wish stays open for another try.
    play.tap(spawn_in_room(play, "item_watch_01", {guest().x - 250, 540}));
    ASSERT_TRUE(plays("idle_01", seconds(3)));
    EXPECT_EQ(saved_mood(), 50);

    put_to_bed();
    ASSERT_TRUE(falls_asleep());
    ring_clock();
    // A press on the sleeper makes it stir for a moment and then sleep on, and this second sleep
    // still earns the 10.
    play.tap(pixel(head()));
    ASSERT_TRUE(plays("act_sleep", 1));
    ASSERT_TRUE(falls_asleep());
    ASSERT_TRUE(plays("idle_01", seconds(63)));
    EXPECT_EQ(saved_mood(), 60);
}

TEST_F(Sleep, AnotherWishKeepsItAwakeAndGetsItOutOfBed) {
    voice({WishType::activity, "tv"});
    put_to_bed();
    draw_curtain();
    EXPECT_FALSE(falls_asleep());
    scroll_to(play, 0);
    play.step();
    ASSERT_TRUE(comes_to_rest());
    EXPECT_EQ(guest().position(), (Vec2{global().view_x + 200, 520}));
}

// Builds its own empty room instead of using Visit. Outside a suite the guest can still be dragged
// sideways, and two seconds later it has not wandered off.
TEST(GuestAlone, StaysWhereItIsPutInARoomThatIsNoSuite) {
    Play play;
    play.start_empty();
    global().debug_pers = 7;
    const obj_pers& guest = instance_create<obj_pers>({512, 500});
    play.drag({512, 400}, {1020, 200});
    play.step(seconds(2));
    EXPECT_EQ(guest.position(), (Vec2{1020, 500}));
    EXPECT_EQ(guest.skeleton().skin(), "skin_2");
    EXPECT_EQ(play.count_sounds(snd_character_o_man), 1);
}

}  // namespace
