/*
 * Drives the hotel's day from a running clock to the results window and on to the next morning,
 * checking what the clock, the coins and the save hold on the way. The tests plant a hotel record
 * or enter a suite, step the game frame by frame and read the state back from global().hotel_data
 * or the saved hotel. Order matters: the tips are clicked through first, then the window closes,
 * and by then the night has moved guests out and lowered moods.
 */
#include "framework/globals.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/rooms/rooms.hpp"
#include "guests/day/day_end_window.hpp"
#include "guests/day/end_splash.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "household/living/lights.hpp"
#include "support/saves.hpp"
#include "support/visit.hpp"

namespace {

double day_timer() {
    return global().hotel_data.number("day_timer");
}

// One flag fills the five list entries, so a suite's list is either wholly done or wholly undone.
Record suite_with(int guest, int mood, bool is_list_done = false) {
    const List done{is_list_done, is_list_done, is_list_done, is_list_done, is_list_done};
    return {{"locked", false}, {"pers", guest}, {"mood", mood}, {"wish_list_done", done}};
}

using Day = Visit;

TEST_F(Day, RunsFastestInASuiteAndStandsStillInTheSettings) {
    // Gives the clock's drop over 20 frames: 20 is one unit a frame in a suite, 5 is a quarter of
    // that after leaving it, and 0 is a stopped clock.
    const auto time_spent = [&] {
        const double before = day_timer();
        play.step(20);
        return before - day_timer();
    };
    enter();
    EXPECT_EQ(time_spent(), 20);
    play.leave_suite();
    EXPECT_EQ(time_spent(), 5);
    room_goto_ext(rm_settings_shop, Transition::none, false);
    play.step();
    EXPECT_EQ(time_spent(), 0);
}

TEST_F(Day, LightsTheLampsTicksAndEndsWithTheResults) {
    const auto dark_lamps = [] {
        return each<obj_item_lamp_parent>().count_if([](auto& lamp) { return !lamp.is_on(); });
    };
    enter({{"day_timer", 1400}});
    EXPECT_GT(dark_lamps(), 0);
    // From 1400, a hundred frames in the suite leave about 1300, which is late enough for lit
    // lamps but too early for the tick.
    play.step(100);
    EXPECT_EQ(dark_lamps(), 0);
    EXPECT_EQ(play.count_sounds(snd_items_clocks), 0);

    ASSERT_TRUE(play.wait_until([] { return day_timer() < 500; }));
    EXPECT_EQ(play.count_sounds(snd_items_clocks), 1);
    // Coming back into a suite this late must find the lamps lit and sound one more tick.
    play.enter_suite();
    play.step(30);
    EXPECT_EQ(dark_lamps(), 0);
    EXPECT_EQ(play.count_sounds(snd_items_clocks), 2);

    ASSERT_TRUE(play.wait_until([] { return the<obj_day_end_win>(); }));
    EXPECT_TRUE(in_room(rm_menu));
    EXPECT_EQ(day_timer(), 0);
}

TEST_F(Day, IsSkippedByTheDKeyExceptInTheEditorsThatUseIt) {
    play.plant_hotel();
    play.reach_menu();
    play.hit_key(Key::d);
    for (const Room editor : {rm_editor_objects, rm_editor_object_in_room, rm_room_editor}) {
        request_room(editor);
        play.step();
        play.hit_key(Key::d);
        // The press in the menu has already been counted, so a skip inside an editor would show
        // here as 2.
        EXPECT_EQ(global().hotel_data.integer("cur_day"), 1) << editor.name;
    }
}

TEST_F(Day, PaysEachGuestsTipAndThenPassesTheNight) {
    // Moods 19 and 20 lie on either side of a limit: 19 tips nothing and moves out, 20 tips 9 and
    // stays.
    play.plant_hotel({{"day_timer", 0},
                      {"cur_day", 2},
                      {"hotel_rate", 2},
                      {"coin_cnt", 10},
                      {"room_0", suite_with(0, 19)},
                      {"room_1", suite_with(1, 20)},
                      {"room_2", suite_with(2, 75, true)}});
    ASSERT_TRUE(play.wait_until([] { return the<obj_day_end_win>(); }));
    const Ref<obj_day_end_win> window = the<obj_day_end_win>();
    const Instance& button = *the<obj_day_end_win_btn_next>();

    for (const int tip : {0, 9, 47}) {
        const int coins = coin_count();
        // This press falls into the reveal and must be swallowed. The one after the wait pays out.
        play.click(button);
        ASSERT_TRUE(play.wait_until([&] { return !window->is_busy(); }));
        EXPECT_EQ(coin_count(), coins) << "A press during the reveal counted";
        EXPECT_EQ(window->shown_tip(), tip);

        play.click(button);
        play.step(5);
        // While coins fly, the tip is split between the window and the indicator's add_value. The
        // two parts must still add up to the whole tip.
        EXPECT_EQ(the<obj_coin_indicator>()->add_value + window->shown_tip(), tip);
        EXPECT_EQ(each<obj_flying_coin>().count(), tip > 0 ? 3 : 0);
        play.step(9);
        EXPECT_EQ(coin_count(), coins + tip);
        EXPECT_EQ(the<obj_coin_indicator>()->add_value, 0);
    }
    EXPECT_EQ(play.count_sounds(snd_mood_scale), 3);

    play.hit_key(Key::backspace);
    ASSERT_TRUE(play.wait_until([&] { return !window; }, 10));
    EXPECT_EQ(play.count_sounds(snd_day_change), 1);
    const Record saved = saved_hotel();
    // 10 coins at the start plus tips of 0, 9 and 47.
    EXPECT_EQ(saved.integer("coin_cnt"), 66);
    EXPECT_EQ(saved.integer("cur_day"), 3);
    // This matches 5400 for each of the two guests left. The three guests in stay_test.cpp get
    // 16200.
    EXPECT_EQ(saved.integer("day_timer"), 10800);
    EXPECT_EQ(get_all_guests(), (std::vector{1, 2}));
    // The night takes 25 from the stored 20, so a stored mood can fall below zero.
    EXPECT_EQ(saved.record("room_1").integer("mood"), -5);
    EXPECT_TRUE(is_wish_pending(1) && is_wish_pending(2));
    play.reach_menu();
}

TEST_F(Day, EndsEvenWithNoGuestToTip) {
    play.plant_hotel({{"day_timer", 0}, {"room_2", suite_with(saved_none, 50)}});
    ASSERT_TRUE(play.wait_until([] { return the<obj_day_end_win>(); }));
    // With nobody to tip, two presses still lead back to the menu, and the empty suite has a guest
    // again.
    for (int press = 0; press < 2; ++press) {
        play.step(30);
        play.click(*the<obj_day_end_win_btn_next>());
    }
    play.reach_menu();
    EXPECT_EQ(get_guest_cnt(), 1);
}

TEST_F(Day, CurtainClosesOnASuiteAndOpensOnTheMenu) {
    enter();
    const Ref<obj_win_end> curtain = instance_create<obj_win_end>(room_centre);
    play.step(30);
    EXPECT_FALSE(in_room(rm_menu));
    ASSERT_TRUE(play.wait_for_room(rm_menu));
    // The curtain has to outlive the change of room, because it opens again in the menu before it
    // destroys itself.
    EXPECT_TRUE(curtain);
    EXPECT_TRUE(play.wait_until([&] { return !curtain; }, 60));
}

}  // namespace
