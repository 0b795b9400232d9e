/*
 * Drives the settings screen with simulated clicks, drags and restarts, and checks what is heard,
 * saved and drawn. The fixture plants a hotel and walks through the menu into rm_settings_shop, so
 * its tests begin on the open screen; the corner test builds its own Play because it needs another
 * window size. Outcomes are read from live instances, the audio state, the saved maps and the
 * journal. After a restart a test must call enter_settings again before it can use the screen.
 */
#include <gtest/gtest.h>

#include "dialogs/boxes/parental_gate.hpp"
#include "dialogs/build_settings.hpp"
#include "dialogs/popups/popup.hpp"
#include "dialogs/settings/settings_screen.hpp"
#include "dialogs/texts/texts.hpp"
#include "engine/audio/audio.hpp"
#include "engine/services/services.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/language/language_buttons.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/sound/sounds.hpp"
#include "guests/hints/hands.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "hotel/menu/menu_scene.hpp"
#include "support/play.hpp"
#include "support/saves.hpp"

namespace {

constexpr Vec2 sound_button{271, 125};
constexpr Vec2 music_button{271, 200};
constexpr Vec2 privacy_link{162, 550};

// ASSERT_TRUE returns only from this helper. When SetUp calls it, a failure still keeps the test
// body from running, but after a restart inside a test the later checks go on in the wrong room.
void enter_settings(Play& play) {
    play.reach_menu();
    play.click({64, 64});
    ASSERT_TRUE(play.wait_for_room(rm_settings_shop));
}

bool is_whole_in_window(const Instance& instance) {
    const Rect box = window_box(instance);
    const Rect window = Rect::at({}, view().window_size);
    return window.contains(box.corner()) && window.contains({box.right, box.bottom});
}

bool is_grey(Vec2 button) {
    return each<obj_common_btn>().nearest(button)->desaturate_flag;
}

class Settings : public testing::Test {
protected:
    void SetUp() override {
        play.plant_hotel();
        enter_settings(play);
    }

    Play play;
};

}  // namespace

TEST_F(Settings, SoundSilencesEverythingAndLocksTheMusicSwitch) {
    EXPECT_DOUBLE_EQ(audio().gain(actions_snd), 0.36);
    play.click(sound_button);
    // With the sound off this click is ignored, so the saved flag stays true. That is why one
    // click on the sound button is enough to bring the music back after the restart.
    play.click(music_button);
    EXPECT_FALSE(audio().is_playing(actions_snd));
    EXPECT_EQ(audio().master_gain(), 0);
    EXPECT_TRUE(saved_map("setting.json").flag("music"));

    play.restart();
    enter_settings(play);
    EXPECT_TRUE(is_grey(sound_button) && is_grey(music_button));
    play.click(sound_button);
    EXPECT_EQ(play.count_sounds(actions_snd), 1);
    EXPECT_EQ(audio().master_gain(), 1);

    play.click(music_button);
    EXPECT_FALSE(audio().is_playing(actions_snd) || saved_map("setting.json").flag("music"));
    EXPECT_TRUE(!is_grey(sound_button) && is_grey(music_button));
}

TEST_F(Settings, TheVolumeIsHeardAtOnceSavedOnReleaseAndFullerInTheMenu) {
    play.press({200, 257});
    EXPECT_TRUE(saved_hotel().has("music_slider_hint"));
    play.slide({900, 400});
    // The numbers fit a gain of volume times 0.6 on this screen: the initial volume of 0.6 gives
    // 0.36, and the slider at full gives 0.6. The saved number is still the old 0.6 here and
    // becomes 1 on release; the menu then plays at the full 1.
    EXPECT_DOUBLE_EQ(audio().gain(actions_snd), 0.6);
    EXPECT_DOUBLE_EQ(saved_hotel().number("music_volume"), 0.6);
    play.release();
    EXPECT_EQ(saved_hotel().number("music_volume"), 1);

    play.hit_key(Key::backspace);
    EXPECT_TRUE(saved_hotel().has("sett_exit_hint"));
    ASSERT_TRUE(play.wait_for_room(rm_menu));
    EXPECT_EQ(audio().gain(actions_snd), 1);
    // Still one start, so the change of room raised the volume without starting the track again.
    EXPECT_EQ(play.count_sounds(actions_snd), 1);
}

TEST_F(Settings, AHandTeachesTheSliderAndThenTheWayOutUntilEachIsUsed) {
    // A hand comes on frame 30, is gone again 209 frames later, and the next comes one frame after
    // that. The second round therefore checks both the leaving and the return.
    for (const int frames : {30, 210}) {
        play.step(frames - 1);
        EXPECT_FALSE(the<PointingHand>());
        play.step();
        EXPECT_TRUE(the<obj_hint_super>());
    }
    play.tap({200, 257});
    play.step(208);
    // Using the slider moves the lesson on to the way out. A count of one shows that no slider
    // hand is left beside it.
    ASSERT_EQ(each<PointingHand>().count(), 1);
    EXPECT_EQ(the<obj_hint>()->position(), (Vec2{64, 64}));

    play.click({64, 64});
    play.restart();
    enter_settings(play);
    EXPECT_FALSE(play.wait_until([] { return the<PointingHand>(); }, seconds(10)));
}

TEST_F(Settings, ChoosingALanguageRelettersTheScreenBehindThePopup) {
    // Measured before the choice, because the same link is lettered anew afterwards.
    const double english_link = the<obj_common_btn_text>()->image().width();
    play.click({271, 315});
    EXPECT_FALSE(is_box_or_gate_open());
    play.click({658, 462.5});

    EXPECT_EQ(saved_map("setting.json").text("lang"), "de");
    const auto checked = each<obj_dialog_gui_btn>().where([](const auto& each) { return bool(each.add_spr.image); });
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0]->position(), (Vec2{658, 462.5}));
    EXPECT_EQ(ums_get_loc_text("yes"), "Ja");
    EXPECT_TRUE(loaded_sprite("settings_shop/text/settings_de"));
    for (const obj_common_btn& button : each<obj_common_btn>()) {
        EXPECT_EQ(button.text_spr, loaded_sprite(button.text_spr_path + "de"));
    }
    EXPECT_NE(the<obj_common_btn_text>()->image().width(), english_link);
}

TEST(SettingsScreen, TheWayBackAndTheCoinsKeepToTheirCornersWhenTheWindowChangesShape) {
    Play play({.size = {2400, 1080}});
    play.plant_hotel();
    play.reach_menu();
    play.click(*the<obj_menu_btn_settings>());
    ASSERT_TRUE(play.wait_for_room(rm_settings_shop));
    for (const Vec2 window : {Vec2{1024, 768}, {320, 200}, {1560, 720}}) {
        resize_window(window);
        play.step();
        const obj_settings_shop_btn_back& back = *the<obj_settings_shop_btn_back>();
        const obj_coin_indicator& coins = *the<obj_coin_indicator>();
        // The back button is measured from the corner of the room view, the coins from the right
        // edge of the interface, so a change of window shape can upset one and not the other.
        EXPECT_LT(distance(back.position(), global().view_box().corner() + both(64)), tolerance) << window.x;
        EXPECT_LT(distance(coins.position(), {view().interface_size.x - 60, 48}), tolerance) << window.x;
        EXPECT_TRUE(is_whole_in_window(back) && is_whole_in_window(coins)) << window.x;
    }
    play.click(*the<obj_settings_shop_btn_back>());
    EXPECT_TRUE(play.wait_for_room(rm_menu));
}

TEST_F(Settings, LinksOpenOnlyWhileOnline) {
    services().device.online = false;
    play.step(105);
    play.click(privacy_link);
    ASSERT_TRUE(is_popup_open());
    EXPECT_EQ(the<obj_dialog_gui>()->depth, -5);
    EXPECT_TRUE(journal()->links.empty());
    play.click({512, 431});

    services().device.online = true;
    play.step(105);
    for (const Vec2 link : {privacy_link, Vec2{512, 550}, Vec2{271, 390}}) play.click(link);
    using namespace build_settings;
    // An exact match in click order also shows that the link refused offline was not kept and
    // opened later.
    EXPECT_TRUE(std::ranges::equal(journal()->links, std::array{privacy_page, terms_page, developer_page}));
}

TEST_F(Settings, TheGateLeadsToTheLanguageRoomWhoseChoiceRebuildsTheTexts) {
    play.click({896, 64});
    const obj_captcha* gate = the<obj_captcha>();
    ASSERT_TRUE(gate);
    play.click(*each<obj_capBtn>().first_where([&](const auto& each) { return each.num == gate->num1 + gate->num2; }));
    ASSERT_TRUE(play.wait_for_room(rm_langSel));

    EXPECT_EQ(each<obj_btn_lang>().count(), 8);
    play.click(*each<obj_btn_lang>().first_where([](const auto& each) { return each.locale == "es"; }));
    ASSERT_TRUE(play.wait_for_room(rm_menu));
    EXPECT_EQ(ums_get_loc_text("yes"), "Sí");
}
