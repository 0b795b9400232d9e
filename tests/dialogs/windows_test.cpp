/*
 * Checks popups, dialog boxes, the parental gate and the translated texts behind them. The usual
 * course is to open a window on a Stage, leave it by one of its ways out, and then look at what
 * remains: touch targets, reported events, opened links and messages. Tests that need guests'
 * wishes, the layout table or real pixels start a Play with a planted hotel instead. Tables of
 * named actions run the same checks over several ways out, and the name goes into the failure
 * message.
 */
#include <gtest/gtest.h>

#include <set>

#include "dialogs/boxes/dialog_box.hpp"
#include "dialogs/boxes/elements.hpp"
#include "dialogs/boxes/parental_gate.hpp"
#include "dialogs/popups/popup.hpp"
#include "dialogs/texts/texts.hpp"
#include "dialogs/texts/translations.hpp"
#include "engine/core/text.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/language/languages.hpp"
#include "framework/rooms/room_change.hpp"
#include "guests/wishes/wishes.hpp"
#include "support/play.hpp"
#include "support/requester.hpp"
#include "support/saves.hpp"
#include "support/scratch_folder.hpp"

namespace {

constexpr Vec2 beside{20, 300};
constexpr Vec2 watch_button{512, 388.5};

/// An empty room with the texts rendered and a video to be had.
struct Stage : Play {
    // Both flags start true, so a watch button works unless a test clears one of them. They are
    // globals, set anew for each Stage.
    explicit Stage(PlaySetup setup = {}) : Play(std::move(setup)) {
        start_empty();
        rebuild_dialog_texts();
        global().current_mod = "en";
        global().is_network_connected = global().is_has_reward_video = true;
        step();
    }

    void open_box(std::string_view name) {
        open_dialog_box(name);
        step();
    }
};

using Way = std::pair<const char*, std::function<void(Play&)>>;

// Zero after a window is left means that no locker or button of it stayed behind.
int touch_targets() {
    return each<mtObj>().count();
}

}  // namespace

TEST(Texts, EveryLanguageIsWholeAndOthersFallBackToEnglish) {
    for (const std::string& code : split("en ru ar de es fa fr hi id it nl pl pt ro th tr uk vi zh", ' ')) {
        EXPECT_EQ(translation_for(code).language, code);
        for (const std::string_view text : translation_for(code).loc_val) EXPECT_FALSE(text.empty()) << code;
        const bool has_english_links = code == "en" || code == "nl" || code == "ro";
        // The comparison works both ways: English, Dutch and Romanian must have the English
        // wording, and the other languages must not.
        EXPECT_EQ(get_text("terms_of_use", code) == "TERMS OF USE", has_english_links) << code;
        EXPECT_EQ(get_text("privacy_policy", code) == "PRIVACY POLICY", has_english_links) << code;
    }
    EXPECT_EQ(translation_for("XX").language, "en");
    // An unknown language falls back to English as a whole, but this lookup in a known one gives
    // "_" and no English word.
    EXPECT_EQ(get_text("ok", "de"), "_");
}

TEST(Popups, EveryWindowHasItsPicturesAndRoomForItsTextInEveryLanguage) {
    Stage play;
    for (const std::string_view language : interface_languages) {
        SCOPED_TRACE(language);
        global().current_mod = language;
        for (const char* name : {"exit", "no_internet", "langs_popup", "settings_popup", "reward_video_popup_coins",
                                 "reward_video_popup_change_wish", "number_quest_info_window"}) {
            open_popup(name);
            EXPECT_GE(each<obj_dialog_gui_btn>().count(), 2) << name;
            close_popups();
        }
        for (int caption = 0; caption < 4; ++caption) open_popup("reward_video_popup", 0, OfferCaption{caption});
        close_popups();

        play.open_box("no_inet");
        const Rect text = the<obj_dlg_text>()->box();
        EXPECT_FALSE(text.overlaps(the<obj_dlg_pic>()->box()) || text.overlaps(the<obj_dlg_btn>()->box()));
        close_dialog_boxes();
    }
    // Comparing with an empty list, not just asking whether it is empty, makes a failure print the
    // messages.
    EXPECT_EQ(journal()->messages, std::vector<std::string>());
}

TEST(Popups, EveryWayOutTakesThePartsAlongAndOnlyGoodsReportIt) {
    const Way ways[] = {
        {"locker", [](Play& play) { play.tap(beside); }},
        {"cross",
         [](Play& play) {
             play.click({656, 148.5});
         }},
        {"back key", [](Play& play) { play.hit_key(Key::backspace); }},
        {"room end", [](Play& play) { restart_room(), play.step(); }},
    };
    const std::pair<const char*, int> offers[] = {
        {"reward_video_popup", 1}, {"reward_video_popup_food", 1}, {"reward_video_popup_coins", 0}};
    Stage play;
    for (const auto& [name, reports] : offers) {
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(std::string(name) + ", " + way);
            // Forgets what earlier rounds recorded, so the counts below belong to one offer and
            // one way out.
            play.forget();
            open_popup(name);
            leave(play);
            EXPECT_EQ(touch_targets() + each<obj_dialog_gui_sprite>().count(), 0);
            EXPECT_EQ(play.count_events("other", "window_open"), 1);
            // Opening is reported for the coin offer too; only its closing goes unreported.
            EXPECT_EQ(play.count_events("other", "window_close"), reports);
        }
    }
}

TEST(Popups, TheBackKeyClosesOnlyTheFrontOneAndSomeDoNotOpenOverAnother) {
    Stage play;
    open_popup("no_internet", -5);
    open_popup("langs_popup");
    open_popup("settings_popup");
    open_popup("number_quest_info_window");
    // Four popups are asked for but only two lockers exist, so two requests were turned down. The
    // back key then takes the front one, and the one opened at depth -5 is left.
    EXPECT_EQ(each<obj_screen_locker>().count(), 2);

    play.hit_key(Key::backspace);
    ASSERT_EQ(each<obj_dialog_gui>().count(), 1);
    EXPECT_EQ(the<obj_dialog_gui>()->depth, -5);
    EXPECT_EQ(play.count_sounds(Sound{"fx_button"}), 0);
}

TEST(Popups, AWatchButtonWaitsForTheNetworkAndAVideoUnlessAltIsHeld) {
    Stage play;
    open_popup("reward_video_popup_food");
    // Pointers let each condition fail alone. It is restored at the end of the round, otherwise
    // the second round would not show which of the two kept the popup open.
    for (bool* missing : {&global().is_network_connected, &global().is_has_reward_video}) {
        *missing = false;
        play.click(watch_button);
        EXPECT_TRUE(is_popup_open());
        *missing = true;
    }

    global().is_has_reward_video = false;
    // Alt stands in for the missing video: the popup closes and the tap is reported, yet no
    // window_close follows, unlike when the offer is declined.
    input().set_key(Key::left_alt, true);
    play.click(watch_button);
    EXPECT_FALSE(is_popup_open());
    EXPECT_EQ(play.count_events("other", R"({"rewards":{"restore_food":"tap_button_watch"}})"), 1);
    EXPECT_EQ(play.count_events("other", "window_close"), 0);
}

TEST(Popups, AChangeOfWishIsOnlyWatchedWhileTheSuiteHasOne) {
    Play play;
    play.plant_hotel();
    play.reach_menu();
    global().is_has_reward_video = true;
    clear_all_room_wish();
    // The events are not forgotten between rounds, so the count runs 0, then 1. In the first round
    // there is no wish, and the click closes the popup without a report; the wish added at the end
    // of that round makes the second click count.
    for (const int watched : {0, 1}) {
        open_popup("reward_video_popup_change_wish");
        play.click({512, 352.5});
        EXPECT_FALSE(is_popup_open());
        EXPECT_EQ(play.count_events("other", "tap_button_watch"), watched);
        add_room_wish(2);
    }
}

TEST(DialogBox, EveryWayOutClearsAllBoxesWithTheirLockers) {
    const Way ways[] = {
        {"ok",
         [](Play& play) {
             play.click({512, 441.5});
         }},
        {"cross", [](Play& play) { play.click(*the<obj_btn_close>()); }},
        {"locker", [](Play& play) { play.tap(beside); }},
        {"back key", [](Play& play) { play.hit_key(Key::backspace); }},
    };
    Stage play;
    for (const auto& [way, leave] : ways) {
        play.open_box("no_inet");
        // The second box on top of the first shows that one way out clears both.
        play.open_box("no_inet");
        leave(play);
        EXPECT_EQ(touch_targets(), 0) << way;
    }
}

TEST(DialogBox, TheFirstLanguageBoxOnlyLetsGoThroughItsButtonsAndRationsItsToast) {
    Stage play;
    play.open_box("start_lang");
    play.tap(beside);
    play.hit_key(Key::backspace);
    ASSERT_TRUE(is_box_or_gate_open());
    EXPECT_FALSE(the<obj_btn_close>());

    // The toast is asked for on every frame over three seconds, the last one included, and only
    // two messages may come of it.
    for (int frame = 0; frame <= seconds(3); ++frame, play.step()) show_network_toast();
    EXPECT_EQ(journal()->messages.size(), 2u);

    play.click({783, 458.5});
    EXPECT_EQ(touch_targets(), 0);
}

TEST(DialogBox, RatingAndFeedbackOpenTheirLinksAndAreRemembered) {
    const std::tuple<System, Vec2, const char*> answers[] = {{System::android, {294, 449.5}, "?id=org.bramlecote.game"},
                                                             {System::ios, {294, 449.5}, "https://apps."},
                                                             {System::desktop, {639, 449.5}, "mailto:"}};
    for (const auto& [system, button, link] : answers) {
        // The system is chosen when play starts, so each answer needs a Stage of its own. Its
        // journal starts empty, which is why exactly one link is expected.
        Stage play({.system = system});
        play.open_box("rate_us");
        play.click(button);
        ASSERT_EQ(journal()->links.size(), 1u);
        EXPECT_TRUE(contains(journal()->links[0], link)) << journal()->links[0];
        EXPECT_EQ(saved_map("setting.json").integer("rate"), 1);
        EXPECT_EQ(touch_targets(), 0);
    }
}

TEST(DialogBox, LayoutModeDragsSnapsAndRewritesOnlyItsOwnSlots) {
    const ScratchFolder project;
    const std::string table = "data/dialog_slots/get_btn_pos/slots.txt";
    // Slot 10 ends in the same "0:" as slot 0, so a loose search for the slot would change the
    // wrong line.
    project.write(table, "1: 0, 0\n0: 0, 0\n10: 5, 5\n");
    Play play({.project_dir = project.path()});
    play.plant_hotel();
    play.reach_menu();
    open_dialog_box("rate_us");
    play.step();

    play.hit_key(Key::tab);
    // The button is grabbed 5 right of and 5 below its place at 294, 449.5, so the drop at 205,
    // 460 would put it at 200, 455. Snapping brings the height back to 449.5, level with the other
    // button, and 200, 449.50 is written.
    play.drag({299, 454.5}, {205, 460});
    // The drag must not count as a press, which would answer the box and close it.
    ASSERT_TRUE(is_box_or_gate_open());
    play.hit_key(Key::home);
    EXPECT_EQ(storage().read_from_project(table), "1: 639, 449.50\r\n0: 200, 449.50\r\n10: 5, 5\r\n");
}

TEST(ParentalGate, OffersFourNumbersAndTellsOnlyTheRightOne) {
    Stage play;
    auto& requester = instance_create<Requester>();
    for (int round = 0; round < 60; ++round) {
        requester.heard.clear();
        captcha(requester, 9);
        const int sum = the<obj_captcha>()->num1 + the<obj_captcha>()->num2;
        std::set<int> numbers;
        // A set drops duplicates and keeps its order, so a size of 4 proves the numbers distinct,
        // and its two ends are the smallest and the largest.
        for (const obj_capBtn& button : each<obj_capBtn>()) numbers.insert(button.num);
        ASSERT_TRUE(numbers.size() == 4 && numbers.contains(sum) && *numbers.begin() >= 0 && *numbers.rbegin() <= 10);

        const bool is_right = round % 2 == 0;
        play.click(
            *each<obj_capBtn>().first_where([&](const obj_capBtn& each) { return (each.num == sum) == is_right; }));
        // The requester hears the 9 it passed to captcha, and only for the right sum. A wrong
        // answer closes the gate in silence.
        EXPECT_EQ(requester.heard, is_right ? std::vector{9} : std::vector<int>());
        ASSERT_EQ(touch_targets(), 0);
    }

    captcha(requester, 9);
    captcha(requester, 9);
    play.tap(beside);
    EXPECT_EQ(touch_targets(), 0);
    // The last round, 59, was a wrong answer, so the list was already empty and only these two
    // gates could have added to it.
    EXPECT_TRUE(requester.heard.empty());
}

TEST(ParentalGate, ItsShadeFallsOnTheRoomAndNotOnItself) {
    Play play({.pixels = true});
    play.plant_hotel();
    play.reach_menu();
    room_goto_ext(rm_settings_shop, Transition::none, true);
    play.step(20);
    play.click({896, 64});
    // The first point lies on the bright gate, the second on the shaded room beside it. Reading
    // them needs the pixels option above.
    EXPECT_GT(play.pixel({512, 310}).red, 240);
    EXPECT_LT(play.pixel({700, 560}).red, 110);
}
