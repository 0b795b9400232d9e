/*
 * Plays through whole suites with shipped items, where lifting competes with scrolling, doors with
 * taps, and hearts can lie in the finger's way. The fixture enters a suite with a guest, and its
 * helpers find items by prefab name, work the skin tablet and count reported events. Leaving and
 * coming back reloads the items, so those tests look them up again instead of keeping references.
 * Many checks compare the live item with its saved entry, since both have to tell the same story.
 */
#include "framework/globals.hpp"
#include "framework/sound/sounds.hpp"
#include "guests/rewards/pickups.hpp"
#include "guests/stay/suites.hpp"
#include "hotel/tablet/skin_changer.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/decorating/paint.hpp"
#include "items/decorating/skins.hpp"
#include "items/kinds/furniture.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/rewards.hpp"
#include "support/decorating.hpp"
#include "support/housekeeper.hpp"
#include "support/visit.hpp"

// Items as they are shipped, among the camera, the guest and the tablets.

namespace {

class InSuite : public testing::Test {
protected:
    Cook cook{2, Cook::with_guest};

    int reports(std::string_view text) const { return cook.count_events("other", text); }
    int pick_up_sounds() const { return cook.count_sounds(snd_menu_switch_between_game_screens); }
    /// Counts the hearts, and clears them out of the finger's way.
    static int take_hearts() {
        const int hearts = each<obj_heart>().count();
        each<Pickup>().destroy_all();
        return hearts;
    }
    // Skips cups that are put away, as those cannot be pressed. The result is dereferenced
    // unchecked, so the suite must have a visible cup.
    static obj_item& cup_on_shelf() {
        return *each<obj_item>().first_where(
            [](const obj_item& item) { return item.kind_name() == "obj_item_kitchen_cup" && !item.data.hiden(); });
    }
    static bool is_saved_hidden(std::string_view prefab) {
        return Cook::saved(prefab).at(0).record("_overrided_data").flag("hiden");
    }

    obj_planshet& open_skins(const obj_item& furniture) {
        choose_action(cook, furniture, callChangeSkin);
        wait_for_tablets(cook);
        return *the<obj_skin_changer_controller>()->tablet;
    }
    // Tapping an icon only selects the look; the accept button applies it. The furniture may be
    // replaced by this, so callers should find the new piece by its prefab name.
    void reskin(const obj_item& furniture, int look) {
        obj_planshet& tablet = open_skins(furniture);
        cook.tap(*tablet.icon(look));
        cook.click(*tablet.btn_accept);
        wait_for_tablets(cook);
    }
};

// Three steps and a release make a tap. In the loop the press, two steps, the move and one more
// step make five, and the sixth decides: a finger that strayed 14 lifts the cup, and one that
// strayed 15 scrolls.
TEST_F(InSuite, APressOnACupBecomesATapALiftOrAScroll) {
    const obj_item& cup = cup_on_shelf();
    const Vec2 shelf = cup.position();
    const Vec2 finger = scroll_into_view(cook, cup);
    const double view_x = global().view_x;

    cook.press(finger);
    cook.step(3);
    cook.release();
    EXPECT_EQ(reports(R"("tap_item_action":"obj_item_kitchen_cup")"), 1);
    EXPECT_EQ(pick_up_sounds(), 0);

    // The order matters: 15 scrolls the view, after which the finger's point and the remembered
    // view would no longer fit the cup.
    for (const double stray : {14, 15}) {
        cook.forget();
        cook.press(finger);
        cook.step(2);
        cook.move(finger + Vec2{stray, 0});
        cook.step();
        EXPECT_FALSE(drag_id());
        cook.step();
        const bool lifts = stray < 15;
        EXPECT_EQ(pick_up_sounds(), lifts);
        EXPECT_LT(distance(cup.position(), lifts ? shelf + Vec2{stray, -40} : shelf), tolerance);
        EXPECT_EQ(cup.depth == -15900, lifts);

        // For a lifted cup, 40 down cancels the lift of 40, so it is let go at its own place on
        // the shelf and the next pass finds it there.
        cook.slide(finger + Vec2{0, 40});
        EXPECT_EQ(global().view_x == view_x, lifts);
        cook.release();
        cook.settle();
        EXPECT_EQ(reports("tap_item_action"), 0);
    }
}

// The heart is paid for the first opening only, and that has to hold after a reload as well. A
// glass put into slot 1 is saved as hidden, comes back behind the closed door, and loses the mark
// when it is carried to a table.
TEST_F(InSuite, ACupboardGivesOneHeartAndKeepsWhatIsPutInIt) {
    // Looked up on each call, because the cupboard from before the reload is not the one that
    // stands there afterwards.
    const auto cupboard = []() -> obj_item& { return find_item("item_kitchen_base"); };
    const obj_item_door& door = cook.tap_door(cupboard(), 0);
    cook.tap_door(cupboard(), 0);
    cook.settle();
    EXPECT_FALSE(door.closed) << "a tap during the swing does nothing";
    EXPECT_EQ(cook.count_sounds(snd_items_furniture_open), 1);
    EXPECT_EQ(take_hearts(), 1);

    cook.pick_up(find_item("item_glass"));
    cook.drop_in(cupboard(), 1);
    EXPECT_TRUE(is_saved_hidden("item_glass"));

    cook.come_back();
    obj_item& glass = find_item("item_glass");
    EXPECT_TRUE(glass.parent == &cupboard() && glass.check_parent_doors_closed());
    EXPECT_LT(cupboard().list_doors[0]->depth, glass.depth);
    // Removes hearts that were there on arrival, so the zero below speaks for the door alone.
    take_hearts();
    cook.swing_door(cupboard(), 0);
    EXPECT_EQ(take_hearts(), 0);

    cook.pick_up(glass);
    cook.drop_in(find_item("item_table_3"));
    EXPECT_FALSE(is_saved_hidden("item_glass"));
}

// Each door is opened and shut before the next is tried, so a tap on an open door that lies over
// the neighbour must still reach that door.
TEST_F(InSuite, AnOpenDoorCanBeShutWhereItCoversItsNeighbour) {
    const std::vector<obj_item*> row = find_items("item_kitchen_base");
    for (const obj_item* cupboard : row) {
        for (const bool shut : {false, true}) {
            cook.swing_door(*cupboard, 0);
            take_hearts();
            EXPECT_EQ(cupboard->list_doors[0]->closed, shut) << cupboard->x;
        }
    }
}

// Thirty steps are far more than the six that lift a cup, yet furniture with a door is neither
// lifted nor opened here: the later slide to the right still scrolls, and view_x falls.
TEST_F(InSuite, ASwipeThatStartsOnADoorScrollsHoweverLongItRested) {
    const obj_item_door& door = *find_item("item_kitchen_base").list_doors[0];
    scroll_to(cook, door.x);
    const double view_x = global().view_x;
    const Vec2 finger = Play::middle_of(*door.parent);
    cook.press(finger);
    cook.step(30);
    cook.slide(finger + Vec2{100, 0});
    cook.release();
    EXPECT_LT(global().view_x, view_x);
    EXPECT_TRUE(door.closed);
}

TEST_F(InSuite, ADrawerKeepsAThingOverAVisitAndGivesItBack) {
    const auto stand = []() -> obj_item& { return find_item("item_nightstand"); };
    cook.swing_door(stand(), 0);
    take_hearts();
    cook.pick_up(find_item("item_rabbit_01"));
    cook.drop_in(stand(), 1);
    // Taken before the visits, as the place that the rabbit has to keep.
    const Vec2 place = find_item("item_rabbit_01").position();

    // Three visits instead of one, so that a small shift on each load would add up and show.
    for (int visit = 0; visit < 3; ++visit) cook.come_back();
    obj_item& rabbit = find_item("item_rabbit_01");
    EXPECT_TRUE(rabbit.parent == &stand() && !rabbit.draw);
    EXPECT_LT(distance(rabbit.position(), place), 1);
    cook.swing_door(stand(), 0);
    take_hearts();
    EXPECT_EQ(&cook.pick_up(rabbit), &rabbit);
    EXPECT_TRUE(rabbit.draw);
}

// The release takes one step, fourteen more make fifteen, and the bread arrives on the next. Until
// then no action between items may be reported.
TEST_F(InSuite, BreadReachesTheToasterOnTheSixteenthStep) {
    cook.slice_loaf();
    take_hearts();
    const obj_item& toaster = find_item("item_test_toaster");
    cook.take_slice();
    cook.forget();
    cook.drop_at(toaster.item_box().centre());
    cook.step(14);
    EXPECT_EQ(reports("items_actions"), 0);
    cook.step();
    EXPECT_EQ(reports("drag_done"), 1);
    EXPECT_EQ(reports("obj_interact_test_bread + obj_interact_test_toaster"), 1);
    cook.step(seconds(1));
    // Any number of hearts from 1 to 4 is accepted, so the test does not depend on the exact
    // reward.
    EXPECT_THAT(take_hearts(), testing::AnyOf(1, 2, 3, 4));

    const obj_item& second = cook.take_slice();
    cook.drop_on(toaster);
    // The second slice is dropped on the toaster too, but comes to rest on a piece of furniture.
    EXPECT_TRUE(second.is_at_rest() && second.parent->is<obj_item_furniture>());
}

// The juicer is tried three times: while the apple is on its way, after it has arrived, and ten
// seconds later. The first refusal matters because a juicer carried off at that moment would leave
// the apple without its target.
TEST_F(InSuite, TheJuicerCannotBeLiftedFromTheDropUntilItsWorkEnds) {
    obj_item& juicer = find_item("item_juicer_01");
    cook.pick_up(spawn_in_room(cook, Cook::only("obj_item_fruit_apple").data.path(), {Cook::fridge().x, 540}));
    cook.drop_at(juicer.item_box().centre());
    const auto can_be_lifted = [&] {
        // A heart lying over the juicer would catch the finger and make it look fixed.
        take_hearts();
        cook.hold(scroll_into_view(cook, juicer));
        const bool is_lifted = drag_id() == &juicer;
        cook.release();
        return is_lifted;
    };
    EXPECT_FALSE(can_be_lifted());
    cook.settle();
    EXPECT_EQ(reports("obj_item_kitchen_juicer + obj_item_fruit_apple"), 1);
    EXPECT_FALSE(can_be_lifted());
    cook.step(seconds(10));
    EXPECT_TRUE(can_be_lifted());
}

TEST_F(InSuite, APaintedSofaOffersThreeButtonsAndTwoOnceItIsWashed) {
    obj_item& sofa = find_item("item_sofa_1");
    const char* const picture = "painting/sofa_1/painted.png";
    const char* const mask = "painting/sofa_1/painted_mask.png";
    // The sofa's own picture serves as both painted files, since washing has to find real files to
    // delete.
    for (const char* file : {picture, mask}) storage().copy(sofa.data.sprite(), file);
    selected_paint_info() = {{._inst = {sofa}}};
    updatePaintedInfo(picture, mask, 0, 2);
    // Reads the saved entry anew on each call, so the same check works before and after the wash.
    const auto saved = [&] { return saved_entries(room_at(sofa.x), "item_sofa_1").at(0).record("_overrided_data"); };
    EXPECT_EQ(saved().record("paint_info").integer("color"), 2);

    const auto buttons_after_a_tap = [&] {
        cook.poke(sofa);
        cook.step(14);
        std::vector<Vec2> offsets;
        for (const obj_item_btn& button : each<obj_item_btn>()) offsets.push_back(button.position() - sofa.position());
        return offsets;
    };
    // Offsets are taken from the sofa, in the order in which the buttons are listed. The one at
    // {85, -10} is the wash, which is clicked below.
    EXPECT_EQ(buttons_after_a_tap(), (std::vector<Vec2>{{-85, -10}, {0, -50}, {85, -10}}));
    EXPECT_EQ(the<obj_item_btn>()->depth, -15500);

    // Items are placed in room coordinates but clicks are given in the window's, hence the
    // conversion.
    cook.click(view().room_to_window(sofa.position() + Vec2{85, -10}));
    cook.step(3);
    EXPECT_EQ(reports("tap_return_color"), 1);
    EXPECT_FALSE(storage().exists(picture) || storage().exists(mask));
    // Both keys have to go: a sprite left in the save would point at a picture that no longer
    // exists.
    EXPECT_FALSE(saved().has("sprite") || saved().has("paint_info"));
    EXPECT_FALSE(the<obj_item_btn>());
    EXPECT_EQ(buttons_after_a_tap(), (std::vector<Vec2>{{-65, -40}, {65, -40}}));
}

// Only the table is exchanged. What stood on it, including things that stand on other things,
// keeps its objects, so the pointers taken here are compared with the same items afterwards.
TEST_F(InSuite, ANewSkinTakesOverWhatStoodOnTheOldOne) {
    obj_item& table = find_item("item_table_3");
    std::vector<std::pair<obj_item*, Vec2>> load;
    for (obj_item* item : table.descendants()) load.emplace_back(item, item->position());
    // With fewer items the loop below would prove little.
    ASSERT_GE(load.size(), 3u);

    reskin(table, 1);
    // The last match is taken as the new one, in case the suite has another table of that look.
    const obj_item& successor = *find_items("item_table_4").back();
    for (const auto& [item, place] : load) {
        EXPECT_TRUE(item->lies_within(successor) && item->depth < successor.depth) << item->data.path();
        EXPECT_EQ(item->position(), place) << item->data.path();
    }
}

TEST_F(InSuite, BeddingShowsOnItsBedInEverySuiteAndUnderANewSkin) {
    const auto expect_made_bed = [] {
        const obj_item& pillow = *the<obj_item_bed_coach>();
        EXPECT_LT(pillow.depth, Cook::only("obj_item_bed").depth);
        // The blanket must be in front of the pillow by more than 1, which leaves a depth in
        // between for the guest.
        EXPECT_LT(the<obj_item_bed_blanket>()->depth + 1, pillow.depth) << "the guest lies between the two";
    };
    reskin(Cook::only("obj_item_bed"), 1);
    EXPECT_EQ(Cook::count("item_bed_6"), 1);
    expect_made_bed();
    for (int suite = 0; suite < 6; ++suite) {
        // Names the suite in any failure, as the same checks run for each of the six.
        SCOPED_TRACE(suite);
        cook.enter_suite(suite);
        expect_made_bed();
    }
}

TEST_F(InSuite, AVideoPaysForASkinAndPutsItOn) {
    constexpr int rewarded_look = 6;
    obj_planshet& tablet = open_skins(find_item("item_table_3"));
    // The prefab path is read before the reward arrives, to find the copy in the catalogue and in
    // the room later.
    const std::string path = tablet.spawner->path_of(rewarded_look);
    cook.tap(*tablet.icon(rewarded_look));
    // Delivery is triggered by hand below, so the right reward has to be waiting first.
    ASSERT_EQ(reward_video_data().delivery, reward_video_skin_get);

    deliver_video_reward();
    // The copy counts as owned, while the icon shows 0 because it already stands in the room.
    EXPECT_EQ(catalogue_count(path), 1);
    EXPECT_EQ(tablet.icon(rewarded_look)->count, 0) << "the copy is in use";
    EXPECT_EQ(Cook::count(path), 1);
    EXPECT_EQ(reports("reward_items_get"), 1);
}

// The wish starts as done, with two copies in the suite. Putting the first away leaves it
// fulfilled by the second; only when that one goes too does the wish come back as undone.
TEST_F(InSuite, OnlyTheLastCopyThatGoesBackUndoesItsWish) {
    const std::string wished = "prefabs/paks/vip_items/item_vip_player.json";
    suite_record(2).merge({{"wish_list_names", List{wished}}, {"wish_list_done", List{false}}});
    const auto is_wanted = [&] { return std::ranges::count(get_undone_wishlish_items(2), wished) > 0; };
    const double x = Cook::fridge().x;
    for (const double offset : {-400, 400}) spawn_in_room(cook, wished, {x + offset, 560});
    set_wish_list_done(2, wished, true);

    for (const bool is_last : {false, true}) {
        take_hearts();
        cook.pick_up(find_item(wished));
        cook.slide({200, 500});
        // Ends the drag at the top of the window, where letting go puts the item away and reports
        // drag_hide.
        cook.slide({512, 64}, 20);
        cook.release();
        EXPECT_EQ(is_wanted(), is_last);
    }
    EXPECT_EQ(reports("drag_hide"), 2);
    EXPECT_EQ(Cook::count(wished), 0);
}

TEST_F(Visit, HangingAPictureGrantsThatWish) {
    enter();
    voice({WishType::activity, "picture"});
    obj_item& picture = find_item("item_picture_04");
    const Vec2 finger = scroll_into_view(play, picture);
    // The 40 down makes up for the lift, so the picture is hung 150 to the side at its old height.
    play.drag(finger, finger + Vec2{150, 40});
    EXPECT_FALSE(controller().active_wish);
}

}  // namespace
