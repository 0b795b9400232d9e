/*
 * Plays through the language room with a fake set of voice packs: what its buttons list, when a
 * choice takes effect, and what happens offline, on a retry or on the way back. Each test sets up
 * files and the current language through enter_language_room, acts by clicks, keys or network
 * changes, and then compares the listed buttons, the saved setting and the next room. The order
 * matters, because the room is built during the step that ends the setup.
 */
#include <gmock/gmock.h>

#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/language/language_buttons.hpp"
#include "framework/language/language_room.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/upcalls.hpp"
#include "support/play.hpp"
#include "support/saves.hpp"

using testing::ElementsAre;

namespace {

struct ThreePacks : VoicePacks {
    // English is not among the packs, yet the room lists it, without a mark to fetch it.
    std::vector<std::string> list(std::string_view) const override { return {"de", "fr", "tr"}; }
};

/// Turkish is on the device; German and French can be fetched, which takes a frame a file.
void enter_language_room(Play& play, const std::string& language) {
    services().voice_packs = std::make_unique<ThreePacks>();
    for (const char* file :
         {"packs/sound/de/a", "packs/sound/fr/a", "packs/sound/fr/b", "packs/sound/fr/c", "sound/tr/a"}) {
        storage().write(file, "spoken");
    }
    play.start_empty();
    // Set after start_empty and before the step that enters the room, so that the room opens with
    // this language as the current one.
    global().current_mod = language;
    request_room(rm_langSel);
    play.step();
}

std::vector<std::string> listed() {
    std::vector<std::string> codes;
    for (const obj_btn_lang& button : each<obj_btn_lang>()) {
        codes.push_back(button.locale + (button.sel ? " current" : "") + (button.download ? " fetch" : "") +
                        (button.blink ? " suggested" : ""));
    }
    return codes;
}

obj_btn_lang& button_of(std::string_view code) {
    // The code must belong to a button now in the room, as the match is dereferenced. The list
    // goes away during a download, so look the button up again afterwards.
    return *each<obj_btn_lang>().first_where([&](const obj_btn_lang& button) { return button.locale == code; });
}

std::string saved_language() {
    // Read from the saved file and not from the global, so it shows that the choice was really
    // stored.
    return saved_map("setting.json").text("lang");
}

/// Starts every download and never says another word.
struct SilentPacks : ThreePacks {
    std::string download(std::string_view) override { return R"({"r":"start"})"; }
};

}  // namespace

TEST(LanguageRoom, ListsTheCurrentThenTheReadyThenTheRest) {
    Play play;
    enter_language_room(play, "fr");
    // The current language leads even though its own pack still has to be fetched.
    EXPECT_THAT(listed(), ElementsAre("fr current fetch", "tr", "en", "de fetch"));
    play.click(button_of("tr"));
    EXPECT_EQ(saved_language(), "tr");
    EXPECT_EQ(room_next_(), rm_menu);
}

TEST(LanguageRoom, ALanguageIsTakenOnceItsPackHasArrived) {
    Play play;
    enter_language_room(play, "en");
    play.click(button_of("fr"));
    // The list disappears while the pack is fetched, and the old language stays in force until all
    // of it has arrived.
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_EQ(global().current_mod, "en");
    ASSERT_TRUE(play.wait_for_room(rm_free_res));
    EXPECT_EQ(saved_language(), "fr");
    EXPECT_TRUE(storage().exists("sound/fr/a"));
}

TEST(LanguageRoom, AFailedDownloadBringsTheListBackUntilTheNetworkReturns) {
    Play play;
    enter_language_room(play, "en");
    play.click(button_of("fr"));
    // French needs three frames for its three files, so the network drops in the middle of the
    // download.
    services().device.online = false;
    play.step(2);
    ASSERT_THAT(listed(), ElementsAre("en current", "tr", "de fetch", "fr fetch"));
    EXPECT_FALSE(button_of("fr").online);
    EXPECT_TRUE(is_box_or_gate_open());
    services().device.online = true;
    // The button notices the network again by itself within five seconds, but the failed download
    // is not taken up: the language stays "en".
    play.step(seconds(5));
    EXPECT_TRUE(button_of("fr").online);
    EXPECT_EQ(global().current_mod, "en");
}

TEST(LanguageRoom, BackCancelsTheDownload) {
    Play play;
    enter_language_room(play, "en");
    play.click(button_of("fr"));
    play.hit_key(Key::backspace);
    // Five steps would be enough for the three French files, so their absence shows that the
    // download really stopped.
    play.step(5);
    EXPECT_EQ(room_next_(), rm_menu);
    EXPECT_EQ(global().current_mod, "en");
    EXPECT_FALSE(storage().exists("sound/fr/a"));
}

TEST(LanguageRoom, AFirstChoiceFetchesTheDevicesLanguageAtOnceOrOnRetry) {
    for (const bool online : {true, false}) {
        Play play({.language = "de", .online = online});
        // With "XX" as the current code, no listed language is current. Online, the device's
        // language is fetched without a click.
        enter_language_room(play, "XX");
        if (!online) {
            EXPECT_THAT(listed(), ElementsAre("de fetch suggested", "tr", "en", "fr fetch"));
            // Without a language the back key must not leave the room, and a retry while offline
            // leaves only one message and the open box.
            the<obj_btn_loc_back>()->on_back_key();
            scr_retry_download();
            play.step(3);
            ASSERT_TRUE(in_room(rm_langSel) && is_box_or_gate_open());
            EXPECT_THAT(journal()->messages, ElementsAre("Check your network connection"));
            services().device.online = true;
            scr_retry_download();
        }
        ASSERT_TRUE(play.wait_for_room(rm_free_res));
        EXPECT_EQ(saved_language(), "de");
    }
}

TEST(LanguageRoom, TheBarFillsFromTheLeftAndStaysEmptyWithoutATotal) {
    Play play({.pixels = true});
    enter_language_room(play, "en");
    // Swapped in before the click, so that no real progress arrives and the bar shows only what
    // the test reports.
    services().voice_packs = std::make_unique<SilentPacks>();
    play.click(button_of("fr"));
    const Color empty = play.pixel({400, 308});
    const auto report = [&](Value done, int total) {
        services().deliver(
            {{"id", "remote_assets"}, {"status", "download"}, {"downloaded_size", done}, {"total_size", total}});
        play.step();
    };
    // Half of the total fills the bar past x = 400 but not as far as 600.
    report(5, 10);
    EXPECT_NE(play.pixel({400, 308}), empty);
    EXPECT_EQ(play.pixel({600, 308}), empty);
    // A total of 0 must not be divided by, and a size that is not a number counts as nothing, so
    // both empty the bar again.
    report(5, 0);
    EXPECT_EQ(play.pixel({400, 308}), empty);
    report("much", 10);
    EXPECT_EQ(play.pixel({400, 308}), empty);
}

TEST(LanguageRoom, ItsButtonShowsTheCurrentFlagAndOpensOnlyPastTheGate) {
    Play play;
    play.start_empty();
    global().current_mod = "zz";
    auto& button = instance_create<obj_lang_menu>({896, 64});
    // The language changes after the button is made, so its picture has to follow the current one.
    global().current_mod = "de";
    play.click(button);
    EXPECT_TRUE(button.image() && button.image() != spr_gear());
    EXPECT_TRUE(is_box_or_gate_open() && room_next_() != rm_langSel);
    // Stands in for passing the gate: the click alone only opened it, and this event is what leads
    // to the language room.
    button.on_user_event(user_event::gate_passed);
    EXPECT_TRUE(play.wait_for_room(rm_langSel));
}
