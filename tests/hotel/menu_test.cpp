/*
 * Drives the hotel's menu the way a player does, with touches, keys and frames, and checks
 * windows, purchases, guest arrivals, day changes and passing cars. Most tests go through open(),
 * which plants a saved hotel, walks to the menu and then drops what was recorded on the way, so
 * that sounds and events are counted from a clean start. Arrivals and day changes lock the screen,
 * so tests that touch again afterwards first wait for the lock to go. The floor picture test makes
 * its own Play because it reads pixels, and the new hotel test skips open() because it needs a
 * game with nothing planted.
 */
#include <gmock/gmock.h>

#include "engine/graphics/bitmap.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/upcalls.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/menu/facade.hpp"
#include "hotel/menu/menu_scene.hpp"
#include "hotel/menu/scenery.hpp"
#include "hotel/upcalls.hpp"
#include "items/rewards.hpp"
#include "support/play.hpp"
#include "support/saves.hpp"

namespace {

constexpr Vec2 window_0{302, 205};
constexpr Vec2 window_2{302, 456};
constexpr Vec2 window_5{737, 456};
constexpr Vec2 next_day_button{960, 511};

Record suite_with(int guest_type) {
    return {{"locked", false}, {"pers", guest_type}};
}

class Menu : public testing::Test {
protected:
    // The record given is laid over the planted hotel. play.forget() has to come last, or the
    // sounds and events of loading would be counted by the tests.
    void open(const Record& hotel = {}) {
        play.plant_hotel(hotel);
        play.reach_menu();
        play.forget();
    }
    // Runs frames until the screen lock is gone. The result is false if that never comes about,
    // hence the ASSERT_TRUE around the calls.
    bool wait_for_touch() {
        return play.wait_until([] { return !is_screen_locked(); });
    }

    Play play;
};

TEST(MenuWindows, ShowAFloorPictureSavedAtTwiceTheSizeWhole) {
    Play play({.pixels = true});
    // Red but for its middle, as the game saved them before: 494 x 240 texels, two to a unit.
    Bitmap earlier = blank_bitmap(494, 240, 2);
    for (int y = 0; y < earlier.height; ++y) {
        for (int x = 0; x < earlier.width; ++x) {
            // The border is 40 texels wide, which is 20 units at two texels to a unit.
            const bool is_edge = x < 40 || x >= 454 || y < 40 || y >= 200;
            const std::array<std::uint8_t, 4> texel{255, static_cast<std::uint8_t>(is_edge ? 0 : 255), 255, 255};
            std::ranges::copy(texel, earlier.at(x, y));
        }
    }
    storage().write("menu/screen_2.png", encode_png(earlier));
    play.plant_hotel();
    play.reach_menu();
    // The picture is 120 units high, so its top edge is 60 above the window's middle. At -55 the
    // point is 10 texels in, on the red border; at -35 it is 50 texels in, past the border. Drawn
    // at one unit to a texel, the first point would be 65 texels in and no longer red.
    EXPECT_LT(play.pixel(window_2 + Vec2{20, -55}).green, 50);
    EXPECT_GT(play.pixel(window_2 + Vec2{20, -35}).green, 200);
}

TEST_F(Menu, WithCoinsForTheSecondSuiteOnlyItsWindowReacts) {
    // 99 coins are exactly the price, as the balance of 0 further down shows.
    open({{"coin_cnt", 99}});
    play.click(window_2);
    play.click(next_day_button);
    EXPECT_TRUE(in_room(rm_menu));
    EXPECT_EQ(play.count_sounds(fx_button), 0);

    // The purchase is made and saved on the press, before the finger is lifted.
    play.press(window_5);
    const Record saved = saved_hotel();
    EXPECT_EQ(saved.number("coin_cnt"), 0);
    EXPECT_FALSE(saved.record("room_5").flag("locked", true));
    EXPECT_EQ(saved.record("room_5").number("wish"), saved_none);
    EXPECT_GT(saved.record("room_5").number("pers"), 0);

    play.release();
    // The guest is still in the car after 61 frames and steps out on the next one, when the car
    // stands at 689.
    play.step(61);
    const obj_menu_guest_car& car = *the<obj_menu_guest_car>();
    EXPECT_TRUE(car.pers);
    play.step();
    EXPECT_FALSE(car.pers);
    EXPECT_EQ(car.x, 689);

    // The guest is still arriving, so this click must not lead into the suite.
    play.click(window_2);
    ASSERT_TRUE(wait_for_touch());
    EXPECT_TRUE(in_room(rm_menu));
    // The list is exact and in order, so neither the clicks before the purchase nor the one during
    // the arrival may add a sound.
    EXPECT_THAT(journal()->sounds,
                testing::ElementsAre(snd_coins_remove.name, snd_menu_approaching_car.name, snd_menu_open_car_doors.name,
                                     snd_menu_front_door.name, snd_menu_front_door.name));
    EXPECT_EQ(each<obj_menu_lock>().count(), 4);
}

TEST_F(Menu, ASuiteThatIsTooDearOffersCoins) {
    // With suite 5 open as well, the next one costs more than 698 coins.
    open({{"coin_cnt", 698}, {"room_5", suite_with(1)}});
    play.tap(window_0);
    EXPECT_FALSE(is_suite_open(0));
    EXPECT_EQ(coin_count(), 698);
    EXPECT_TRUE(is_popup_open());
    EXPECT_EQ(reward_video_data().delivery, reward_video_coins);

    // The back key closes the offer; until the lock is gone the tap on suite 2 would not count.
    play.hit_key(Key::backspace);
    ASSERT_TRUE(wait_for_touch());
    play.tap(window_2);
    EXPECT_TRUE(play.wait_for_room(rm_debug_house_loading));
}

TEST_F(Menu, ANewHotelOpensWithADayChangeAndOnlyOneWindow) {
    // Stops as soon as the menu is the current room, while the sky is still turning; reach_menu()
    // then plays on.
    ASSERT_TRUE(play.wait_for_room(rm_menu));
    EXPECT_TRUE(the<obj_menu_night_sky>()->is_changing());
    play.reach_menu();
    EXPECT_EQ(each<obj_menu_btn_settings>().count() + each<obj_menu_btn_next_day>().count(), 0);
    EXPECT_EQ(play.count_events("other", "new_ftue"), 1);

    // The closed window offers nothing yet, not even coins; suite 2 moves the tutorial on and is
    // entered.
    play.tap(window_5);
    EXPECT_FALSE(is_popup_open());
    play.tap(window_2);
    EXPECT_EQ(tutorial_stage(), Tutorial::fish);
    EXPECT_TRUE(play.wait_for_room(rm_debug_house_loading));
}

TEST_F(Menu, ACheckInLocksTheScreenUntilTheLastGuestIsIn) {
    open({{"room_4", suite_with(7)}, {"room_5", suite_with(3)}});
    global().guest_check_in = true;
    play.step();
    // One car for each suite with a guest: the two given above and suite 2, which the planted
    // hotel already has occupied.
    EXPECT_EQ(each<obj_menu_guest_car>().count(), 3);
    ASSERT_TRUE(wait_for_touch());
    EXPECT_EQ(the<obj_menu_guest_pers>(), nullptr);
    EXPECT_EQ(play.count_sounds(snd_menu_open_car_doors), 3);
    // Three guests make the door sound twice, just as a single guest does in the purchase test, so
    // it is not worked once per guest.
    EXPECT_EQ(play.count_sounds(snd_menu_front_door), 2);
}

TEST_F(Menu, ACheckInOfNobodyLocksNothing) {
    open();
    // Empties the one suite the planted hotel has a guest in. The request must still be used up,
    // and no lock may be left behind that no arrival would lift.
    suite_record(2).set("pers", saved_none);
    global().guest_check_in = true;
    play.step();
    EXPECT_FALSE(global().guest_check_in);
    EXPECT_FALSE(is_screen_locked());
}

TEST_F(Menu, ADayChangeIgnoresASecondRequest) {
    open();
    play.hit_key(Key::space);
    play.hit_key(Key::space);
    // The lock holds through frame 115 and lifts on the next. A second request that was obeyed
    // would start the change over or play its sound again.
    play.step(115);
    EXPECT_TRUE(is_screen_locked());
    play.step();
    EXPECT_FALSE(is_screen_locked());
    EXPECT_EQ(play.count_sounds(snd_day_change), 1);
}

TEST_F(Menu, MidnightAsksForOneInterstitial) {
    open();
    play.restart();  // A first launch shows none.
    play.reach_menu();
    // Supplies a loaded interstitial before the day change asks for one.
    services().deliver(Ads::answer("inter", "load", true));
    play.hit_key(Key::space);
    ASSERT_TRUE(play.wait_until([&] { return play.count_events("ads_counter", R"("before_inter":"tick")") > 0; }));
    // The sky has made its full turn at the very frame the counter ticks.
    EXPECT_EQ(the<obj_menu_night_sky>()->angle, 360);
    ASSERT_TRUE(wait_for_touch());
    EXPECT_EQ(play.count_events("ads_counter", R"("before_inter":"tick")"), 1);
}

TEST_F(Menu, TheBackKeyAsksAndTheDaysEndClosesTheQuestion) {
    open();
    play.hit_key(Key::backspace);
    EXPECT_TRUE(is_popup_open());
    // The end of the day is a request that the next frame carries out: it closes the question and
    // clears the flag.
    day_end();
    play.step();
    EXPECT_FALSE(is_popup_open());
    EXPECT_FALSE(global().day_end);
}

TEST_F(Menu, TheLastPassingCarDropsItsRiderAtTheDoor) {
    open();
    Traffic& traffic = the<obj_menu_control>()->cars;
    traffic.add_car();
    // The cars start 100 frames apart. After 450 more the first is gone and the second remains,
    // with its driver still in view.
    play.step(100);
    traffic.add_car();
    play.step(450);
    ASSERT_EQ(each<obj_menu_car>().count(), 1);
    ASSERT_EQ(each<obj_menu_driver>().count(), 1);
    EXPECT_TRUE(the<obj_menu_driver>()->visible);
    the<obj_menu_door>()->open();
    EXPECT_TRUE(play.wait_until([] { return !the<obj_menu_driver>(); }));
}

}  // namespace
