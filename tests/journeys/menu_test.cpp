/*
 * Plays the main menu by pixel and checks where its widgets stand, what they open and what is
 * heard and saved. Each test starts its own Play; those that plant a hotel begin from a saved
 * game, the others from a first run. The resize tests compare positions in interface units with
 * windows in pixels, and the popup tests find buttons by their exact place.
 */
#include <gmock/gmock.h>

#include "dialogs/popups/popup.hpp"
#include "dialogs/texts/texts.hpp"
#include "engine/audio/audio.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "guests/hints/hands.hpp"
#include "hotel/menu/menu_scene.hpp"
#include "support/play.hpp"
#include "support/saves.hpp"

namespace {

const obj_dialog_gui_btn& popup_button_at(Vec2 at) {
    const obj_dialog_gui_btn& button = *each<obj_dialog_gui_btn>().nearest(at);
    // A button that is slightly off fails the test but is still returned, so the checks that
    // follow go on with the nearest one.
    EXPECT_EQ(button.position(), at);
    return button;
}

}  // namespace

TEST(FromTheMenu, TheNextDayButtonKeepsToItsCornerOfAWideWindow) {
    Play play({.size = {2000, 1000}});
    play.plant_hotel();
    play.reach_menu();
    // Positions are in interface units and presses in window pixels. A button 64 from both edges
    // of an interface of 1150 by 575 stands at 1086, 511; scaled by 2000 / 1150 that is about
    // 1889, 889, the pixel pressed below.
    EXPECT_LT(distance(the<obj_menu_btn_next_day>()->position(), {1086, 511}), tolerance);
    play.press({1889, 889});
    EXPECT_TRUE(the<obj_menu_btn_next_day>()->btn_frozen);
}

TEST(FromTheMenu, AResizedWindowIsFilledAndTheNextDayButtonFollowsItsCorner) {
    Play play({.size = {1280, 720}});
    play.plant_hotel();
    play.reach_menu();
    // The shapes go from narrow to wide without a restart, so each layout has to follow from the
    // one before.
    for (const Vec2 window : {Vec2{1024, 768}, {1365, 768}, {1560, 720}}) {
        resize_window(window);
        play.step();
        EXPECT_EQ(view().port_size, window);
        EXPECT_LT(distance(the<obj_menu_btn_next_day>()->position(), view().interface_size - both(64)), tolerance);
        // The same corner seen in pixels: the point 40 in from the window's edges must hit the
        // button.
        EXPECT_TRUE(window_box(*the<obj_menu_btn_next_day>()).contains(window - both(40))) << window.x;
    }
}

TEST(FromTheMenu, AQuitPromptStaysInTheMiddleOfAResizedWindowAndItsShadeCoversIt) {
    Play play({.size = {1280, 720}});
    play.plant_hotel();
    play.reach_menu();
    play.hit_key(Key::backspace);
    play.step(30);
    ASSERT_NE(the<obj_dialog_gui>(), nullptr);
    const obj_dialog_gui& prompt = *the<obj_dialog_gui>();
    // Measured before any resize, to show later that prompt and button move as one.
    const Vec2 ok_button_offset = the<obj_dialog_gui_btn>()->position() - prompt.position();
    for (const Vec2 window : {Vec2{1560, 720}, {1024, 768}}) {
        resize_window(window);
        play.step();
        // The prompt rests 5 units below the exact middle. The reference from before the resize is
        // still used, so the same prompt has to be moved, not replaced.
        EXPECT_LT(distance(prompt.position(), view().interface_size / 2 + Vec2{0, 5}), tolerance) << window.x;
        EXPECT_LT(distance(the<obj_dialog_gui_btn>()->position() - prompt.position(), ok_button_offset), tolerance);
        for (const obj_screen_locker& locker : each<obj_screen_locker>())
            EXPECT_EQ(locker.scale, view().interface_size);
    }
}

TEST(FromTheMenu, TheSettingsButtonBouncesAloneAndFadesToItsScreenUnderTheSameMusic) {
    Play play;
    play.plant_hotel();
    play.reach_menu();
    EXPECT_DOUBLE_EQ(audio().gain(actions_snd), 0.6);
    EXPECT_TRUE(audio().is_playing(snd_menu_urban_noise));

    // The press alone sets the button off; sliding away before letting go does not call it back.
    play.press({64, 64});
    play.move({64, 200});
    play.release();
    // In an interface of 1024 by 575 this is the next day button's place, 64 in from the corner.
    // The tap must do nothing while the other button bounces, hence the single button sound and
    // the unset day_end below.
    play.tap({960, 511});
    play.step(3);
    EXPECT_NEAR(the<obj_menu_btn_settings>()->scale.x, 0.99, tolerance);
    play.step();
    // The way leads through this room for a single step before the settings open.
    EXPECT_TRUE(in_room(rm_free_res));
    play.step();
    EXPECT_TRUE(in_room(rm_settings_shop));
    // The fade advances by a tenth each step, from 0.0 to 0.9, and is gone on the step after. The
    // assertion comes first because the next line dereferences the fade.
    for (int tenths = 0; tenths < 10; ++tenths, play.step()) {
        ASSERT_TRUE(the<obj_swap_room>());
        EXPECT_NEAR(the<obj_swap_room>()->pos, tenths / 10.0, tolerance);
    }
    EXPECT_FALSE(the<obj_swap_room>() || global().day_end);

    EXPECT_EQ(play.count_sounds(fx_button), 1);
    EXPECT_FALSE(audio().is_playing(snd_menu_urban_noise));
    EXPECT_TRUE(audio().is_playing(actions_snd));
    // A count of one shows that the music played on across the change of room instead of being
    // started again.
    EXPECT_EQ(play.count_sounds(actions_snd), 1);
}

TEST(FromTheMenu, TheExitQuestionSpeaksTheDevicesLanguageOnAFirstRunAndEndsTheGame) {
    Play play({.language = "fr"});
    play.reach_menu();
    // Still English in the menu; the device's French takes hold by the time the question has
    // opened, as the check after the key press shows.
    EXPECT_EQ(ums_get_loc_text("exit"), "Are you sure you want to quit?");

    play.hit_key(Key::backspace);
    ASSERT_EQ(each<obj_dialog_gui>().count(), 1);
    EXPECT_EQ(the<obj_dialog_gui>()->depth, -15600);
    EXPECT_EQ(the<obj_dialog_gui>()->scale, both(0.75));
    EXPECT_EQ(the<obj_screen_locker>()->depth, -15599);
    EXPECT_TRUE(popup_button_at({737, 101.25}).track_back_key);
    EXPECT_EQ(popup_button_at({512, 260.5}).spr.image, spr_text(DialogText::exit));
    EXPECT_THAT(ums_get_loc_text("exit"), testing::StartsWith("Veux-tu"));

    // The question's text is itself a button, but clicking it neither answers nor closes.
    play.click({512, 260.5});
    EXPECT_TRUE(is_popup_open());
    play.hit_key(Key::backspace);
    EXPECT_FALSE(is_popup_open());
    EXPECT_EQ(play.count_sounds(fx_button), 0);

    play.hit_key(Key::backspace);
    // A tap beside the popup closes it just as the back key does.
    play.tap({20, 300});
    EXPECT_FALSE(is_popup_open());

    play.hit_key(Key::backspace);
    play.click({512, 431});
    EXPECT_FALSE(play.driver().is_running());
}

TEST(FromTheMenu, ALockedWindowOffersCoinsOnceAVideoHasBeenFound) {
    constexpr Vec2 watch_button{512, 388.5};
    Play play;
    play.plant_hotel();
    play.reach_menu();
    play.tap({737, 456});
    EXPECT_EQ(play.count_events("other", R"({"rewards":{"coins":"window_open"}})"), 1);
    play.click(watch_button);
    // Until a video has been found, the watch button leaves the popup open and gives nothing.
    ASSERT_TRUE(is_popup_open());

    ASSERT_TRUE(play.wait_until([&] { return !popup_button_at(watch_button).is_waiting_for_video(); }, 967));
    play.click(watch_button);
    EXPECT_FALSE(is_popup_open());
    EXPECT_EQ(play.count_events("other", R"({"rewards":{"coins":"tap_button_watch"}})"), 1);
    // Leaving by way of the reward is not reported as closing the window.
    EXPECT_EQ(play.count_events("other", "window_close"), 0);
    EXPECT_EQ(saved_hotel().integer("coin_cnt"), 30);
}

TEST(FromTheMenu, TheFirstDaysHandWaitsForTheExitQuestionToClose) {
    Play play;
    play.reach_menu();
    ASSERT_TRUE(play.wait_until([] { return the<PointingHand>(); }, seconds(6)));
    play.hit_key(Key::backspace);
    ASSERT_TRUE(is_popup_open());
    play.step();
    EXPECT_FALSE(the<PointingHand>());
    // Twice as long as the hand was given to appear at first, so its absence is due to the
    // question and not to a short wait.
    EXPECT_FALSE(play.wait_until([] { return the<PointingHand>(); }, seconds(12)));

    play.hit_key(Key::backspace);
    EXPECT_FALSE(is_popup_open());
    EXPECT_TRUE(play.wait_until([] { return the<PointingHand>(); }, seconds(6)));
}
