/*
 * Plays the game headlessly against fake online services and checks analytics, ads, remote values,
 * update offers and promotions. A test plants saves, installs a fake in services(), and only then
 * goes to the menu, so that the game's first requests reach the fake. Answers are delivered by
 * hand and take effect as the play steps on. Results are read from the journal of events and
 * links, from the counters in the fakes, and from the saved files.
 */
#include <gmock/gmock.h>

#include "dialogs/online/ads.hpp"
#include "dialogs/online/promotion.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/upcalls.hpp"
#include "guests/day/end_splash.hpp"
#include "items/interactions/kitchen.hpp"
#include "support/play.hpp"
#include "support/requester.hpp"
#include "support/saves.hpp"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr System every_system[] = {System::desktop, System::android, System::ios};
// A tap here opens the popup that offers a video.
constexpr Vec2 locked_window{737, 456};

/// Each as "name params"; only those whose name starts with `prefix`.
std::vector<std::string> events(std::string_view prefix = "") {
    std::vector<std::string> found;
    for (const auto& [name, params] : journal()->events) {
        if (name.starts_with(prefix)) found.push_back(name + " " + params);
    }
    return found;
}

// The service slot owns the fake, so the returned reference is good until something else is put in
// that slot. The cast is sound because the object was made as a Fake just above.
template <class Fake, class Service>
Fake& install(std::unique_ptr<Service>& service) {
    service = std::make_unique<Fake>();
    return static_cast<Fake&>(*service);
}

void visit(Play& play, Room room) {
    room_goto_ext(room, Transition::fade, true);
    // Gives the fade time to finish, so the caller finds itself in the new room.
    play.step(20);
}

/// It always has an ad to give, and then says only what the test has it say.
struct FilledAds : Ads {
    int interstitials = 0;
    int videos = 0;
    bool is_banner_shown = false;

    // Loads are answered from inside the request, while the show methods below only count. How a
    // shown ad ends is left to the test, through ads_say.
    void add_banner() override { services().deliver(answer("banner", "load", true)); }
    bool has_banner() const override { return true; }
    void set_banner_visible(bool shown) override { is_banner_shown = shown; }
    bool is_banner_on_display() const override { return is_banner_shown; }
    void load_interstitial() override { services().deliver(answer("inter", "load", true)); }
    void show_interstitial() override { ++interstitials; }
    void show_rewarded_video() override { ++videos; }
};

void ads_say(Play& play, std::string_view type, std::string_view action, bool success = true) {
    services().deliver(Ads::answer(type, action, success));
    // The step lets the game act on the answer before the test looks.
    play.step();
}

/// The menu in a second launch, with an interstitial loaded and a video ready.
FilledAds& launch_with_ads(Play& play) {
    play.plant_hotel();
    // One launch is already on record, so this one counts as the second and the limits on ads in a
    // first launch do not apply.
    storage().write_map("setting.json", {{"run", 1}, {"lang", "en"}});
    // Has to come before the menu is reached, or the first loads would go to the service that it
    // replaces.
    auto& ads = install<FilledAds>(services().ads);
    play.reach_menu();
    // The video is not ready at once, so the menu is played until the flag is set, for at most
    // 1000 steps.
    EXPECT_TRUE(play.wait_until([] { return global().is_has_reward_video; }, 1000));
    // Comes last, so that what happened while starting up does not mix with what the test causes.
    play.forget();
    return ads;
}

// A paused voice keeps its position over a step, which is how the tests tell silence from sound.
bool moves_on(Play& play, Voice voice) {
    const double before = voice.position();
    play.step();
    return voice.position() != before;
}

// Counts the prompts and answers none, so a test decides what the player did with each.
struct SilentUpdates : Updates {
    int requests = 0;
    void show_flexible_prompt() override { ++requests; }
};

// Has the same promotion on offer until a test changes `name`, and can claim that an ad is playing
// through `is_busy`.
struct OnePromo : Promotion {
    std::string name = "another_game";
    bool is_busy = false;

    bool validate() override { return true; }
    std::string next_promo() override { return name; }
    double life_seconds() const override { return 4; }
    std::string link() const override { return "https://example.com/promoted"; }
    bool is_playing_ads() const override { return is_busy; }
};

}  // namespace

TEST(Analytics, ValuesNestAsEscapedJsonAndEchoOnTheDesktop) {
    Play play;
    send_event("a");
    send_event("a", 3);
    send_event("a", "b", 2.0);
    send_event("a", "b", "c/d", "e\\\"\n");
    send_event("a", "b", "c", "d", "é", "f");
    // A lone value becomes a key with an empty text. With more values the last is the value and
    // each one before it is a key, one level deeper than the previous. The number 2.0 is written
    // as "2", and quotes, backslashes and line ends are escaped.
    EXPECT_THAT(events(), ElementsAre("a ", R"(a {"3":""})", R"(a {"b":"2"})", R"(a {"b":{"c/d":"e\\\"\n"}})",
                                      R"(a {"b":{"c":{"d":{"é":"f"}}}})"));
    // The echo shows the values unescaped. The doubled space after "c/d:" is part of the expected
    // text.
    EXPECT_THAT(journal()->debug,
                ElementsAre("$$a", "$$ a: 3", "$$ a->b: 2", "$$ a->b->c/d:  e\\\"\n", "$$ a->b->c->d->é: f"));
}

TEST(Analytics, NamesComeFromExactMatchesAndFallBack) {
    Play play;
    // The two sprites differ only in their slashes. The name is found for backslashes alone, so
    // the lookup compares the text as it is saved.
    save_struct({{"sprite", R"(sprites\items\anim\lamps\lamp3.json)"}}, "lamp.json");
    save_struct({{"sprite", "sprites/items/anim/lamps/lamp3.json"}}, "slashes.json");
    const std::pair<std::string, const char*> names[] = {
        {metrica_furniture_name("lamp.json"), "table lamp2"},
        {metrica_furniture_name("slashes.json"), "not_seted_slashes.json"},
        {metrica_furniture_name("missing.json"), "not_seted_missing.json"},
        {metrica_scen_name("tv"), "turn_on_TV"},
        {metrica_scen_name(R"(soft_furniture\sofa_6)"), "replace_furniture"},
        {metrica_scen_name("sleep"), "paint_furniture"},
        {metrica_color_name(-1), "mixed"},
        {metrica_color_name(9), "brown"},
        {metrica_color_name(10), "not_seted_color"},
        {metrica_pers_name(-4), "not_seted"},
    };
    for (const auto& [name, expected] : names) EXPECT_EQ(name, expected);

    // A kitchen interaction without a name of its own reports its class name, while a plain item
    // reports nothing.
    struct Kettle : obj_item_kitchen_interact {};
    EXPECT_EQ(metrica_item_tap_name(Kettle()), class_name(typeid(Kettle)));
    EXPECT_EQ(metrica_item_tap_name(obj_item()), std::nullopt);
}

TEST(Analytics, ALaunchIsToldInOrderAndARoomIsDiscoveredOnce) {
    Play play;
    // The session event is due on step 301 exactly, so both sides of that step are checked.
    play.step(300);
    EXPECT_EQ(play.count_events("session"), 0);
    play.step();
    // These two are not part of the order under test, so they are taken out before the list is
    // compared.
    std::erase_if(journal()->events,
                  [](const auto& event) { return event.name == "Received_remote" || event.name == "other"; });
    EXPECT_THAT(events(), ElementsAre("new_session ", R"(session_numb {"1":""})",
                                      StartsWith(R"(user_flow {"1":{"0":{"rm_start":)"),
                                      R"(funnel {"rm_start":{"end":"1"}})", R"(funnel {"room_menu":{"enter":"1"}})",
                                      R"(discovered {"room_menu":""})", "session ", R"(10_counter {"room_menu":""})"));

    const std::string file = "misc/discovered_rooms.map";
    // The record carries its own file name. Pointing it at the settings checks that the game goes
    // by the path it loaded from: a save that trusted the field would overwrite setting.json.
    Record tampered = *load_struct(file);
    tampered.set("file_name", "setting.json");
    save_struct(tampered, file);
    play.restart();
    play.reach_menu();
    play.step(seconds(10));
    visit(play, rm_settings_shop);
    // The menu was already recorded before the restart, so only the shop is new.
    EXPECT_THAT(events("discovered"), ElementsAre(R"(discovered {"rm_settings_shop":""})"));
    EXPECT_EQ(play.count_events("user_flow", R"({"2":{"1":{"room_menu":"2"}}})"), 1);
    EXPECT_EQ(load_struct(file),
              (Record{{"file_name", file}, {"rooms", Record{{"room_menu", 1}, {"rm_settings_shop", 1}}}}));
    // The run count went from 1 to 2, which also shows that the settings were not replaced by the
    // list of rooms.
    EXPECT_EQ(saved_map("setting.json").integer("run"), 2);
}

TEST(Ads, AVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
    for (const System system : every_system) {
        Play play({.system = system});
        const FilledAds& ads = launch_with_ads(play);
        const int coins = global().hotel_data.integer("coin_cnt");
        // Read from the saved hotel, not from memory, so coins count only once they are stored.
        const auto earned = [&] { return saved_hotel().integer("coin_cnt") - coins; };
        // The tap opens the offer and the click accepts it, which must close the popup at once,
        // whatever the video does later.
        const auto watch = [&] {
            play.tap(locked_window);
            play.click({512, 388.5});
            EXPECT_FALSE(is_popup_open());
        };

        watch();
        // The desktop shows no video and pays on the click. Elsewhere the first video is closed
        // early, which pays nothing but is still reported, and a second one is needed for the
        // coins.
        if (!on_desktop()) {
            ads_say(play, "reward", "close");
            EXPECT_EQ(earned(), 0);
            EXPECT_THAT(events("ads_counter"),
                        ElementsAre(R"(ads_counter {"before_reward":"1"})", R"(ads_counter {"before_reward":"tick"})",
                                    R"(ads_counter {"after_reward":"1"})", R"(ads_counter {"after_reward":"tick"})"));
            watch();
        }
        EXPECT_EQ(earned(), on_desktop() ? 20 : 0);
        ads_say(play, "reward", "congrat");
        // Said twice on purpose: the second one must not pay again. On the desktop the 20 coins
        // are already there, and neither answer may add to them.
        ads_say(play, "reward", "congrat");
        EXPECT_EQ(earned(), 20);
        EXPECT_EQ(ads.videos, on_desktop() ? 0 : 2);
    }
}

TEST(Ads, AVideoIsFirstLookedForAfterHalfAMinute) {
    Play play;
    play.start_empty();
    instance_create<mediation>();
    // The flag must still be down after 966 steps and up after one more, so this fixes the delay
    // to the step.
    play.step(966);
    EXPECT_FALSE(global().is_has_reward_video);
    play.step();
    EXPECT_TRUE(global().is_has_reward_video);
}

TEST(Ads, AnInterstitialPausesTheSoundUntilItEndsFailsOrStaysSilent) {
    // Each ending has the action, its success, and the number of interstitials after asking again
    // about six seconds later. A closed one holds back the next, so the count stays at 1, while a
    // failed show or a mere click leaves the way open and makes it 2.
    const std::tuple<const char*, bool, int> endings[] = {{"close", true, 1}, {"show", false, 2}, {"click", true, 2}};
    for (const System system : every_system) {
        for (const auto& [action, success, shown_after_next_request] : endings) {
            SCOPED_TRACE(action);
            Play play({.system = system});
            const FilledAds& ads = launch_with_ads(play);
            const Voice voice = audio().play(actions_snd, {.loop = true});
            auto& requester = instance_create<Requester>();
            // The requester's own way out, for when no word of the ending comes.
            requester.alarm[0] = seconds(5);

            ASSERT_TRUE(request_interstitial(requester, 1));
            EXPECT_FALSE(moves_on(play, voice));
            ads_say(play, "inter", action, success);
            // The repeated answer must not wake the requester a second time.
            ads_say(play, "inter", action, success);
            play.step(seconds(6));
            EXPECT_TRUE(moves_on(play, voice));
            // The requester goes on exactly once, either by hearing the ending or by its alarm.
            // The six seconds above outlast the alarm's five, so a late second call would show up
            // here.
            EXPECT_EQ(std::ssize(requester.heard) + requester.alarms, 1);

            request_interstitial();
            EXPECT_EQ(ads.interstitials, shown_after_next_request);
            // With these 25 seconds the hold after a closed interstitial has passed, and one more
            // may be shown in all three cases.
            play.step(seconds(25));
            request_interstitial();
            EXPECT_EQ(ads.interstitials, shown_after_next_request + 1);
        }
    }
}

TEST(Ads, TheEndCurtainStaysShutUntilItsInterstitialClosesOrFailsToCome) {
    for (const bool is_answered : {true, false}) {
        Play play({.system = System::android});
        const FilledAds& ads = launch_with_ads(play);
        play.enter_suite();
        // Held through a Ref because the curtain destroys itself; the Ref then turns false, which
        // the last check waits for.
        const Ref<obj_win_end> curtain = instance_create<obj_win_end>(room_centre);
        ASSERT_TRUE(play.wait_until([&] { return ads.interstitials == 1; }, seconds(2)));
        // Two seconds without an answer must not open the curtain.
        play.step(seconds(2));
        EXPECT_FALSE(in_room(rm_menu));

        if (is_answered) ads_say(play, "inter", "close");
        // After a close the menu follows within a second. Without an answer the curtain gives up
        // by itself, within four more.
        EXPECT_TRUE(play.wait_until([] { return in_room(rm_menu); }, seconds(is_answered ? 1 : 4)));
        EXPECT_TRUE(play.wait_until([&] { return !curtain; }, seconds(2)));
    }
}

TEST(Ads, AFirstLaunchHasInterstitialsOnlyByRemoteLeaveAndAfterFiveMinutes) {
    // Pairs of the remote value and the interstitials shown once five minutes have passed; only
    // the value 2 allows one.
    for (const auto& [remote_value, shown] : {std::pair{1, 0}, {2, 1}, {3, 0}}) {
        Play play({.system = System::android});
        // No settings are planted, so this is a first launch. That is why launch_with_ads, which
        // plants a run, is not used.
        play.plant_hotel();
        save_struct({{"no_ads_first_session_test", remote_value}}, "remote_values.json");
        const auto& ads = install<FilledAds>(services().ads);
        play.reach_menu();
        visit(play, rm_settings_shop);
        play.step(seconds(60));
        request_interstitial();
        // A minute is too early whatever the remote value is.
        EXPECT_EQ(ads.interstitials, 0);
        // Together with the 60 seconds above this makes the five minutes.
        play.step(seconds(240));
        request_interstitial();
        EXPECT_EQ(ads.interstitials, shown) << remote_value;
    }
}

TEST(Ads, NoFillIsRetriedAndReportedOnlyWhileOnline) {
    for (const bool online : {true, false}) {
        Play play({.online = online});
        play.plant_hotel();
        play.reach_menu();
        // Only the failed video is announced by the test. The interstitial failures counted below
        // come from the game's own loading over the next 50 seconds.
        ads_say(play, "reward", "load", false);
        play.step(seconds(50));
        EXPECT_EQ(play.count_events("ads_counter", R"({"no_fill":"inter"})"), online ? 2 : 0);
        EXPECT_EQ(play.count_events("ads_counter", R"({"no_fill":"reward"})"), online ? 1 : 0);
    }
}

TEST(Ads, TheBannerKeepsToTheMenuAndReturnsOnlyWhenRechecked) {
    Play play({.system = System::ios});
    const FilledAds& ads = launch_with_ads(play);
    EXPECT_TRUE(ads.is_banner_shown);
    visit(play, rm_settings_shop);
    // A recheck outside the menu must leave the banner hidden.
    recheck_banner();
    play.step();
    EXPECT_FALSE(ads.is_banner_shown);
    visit(play, rm_menu);
    // Coming back is not enough; the banner waits for the recheck below.
    EXPECT_FALSE(ads.is_banner_shown);
    recheck_banner();
    play.step();
    EXPECT_TRUE(ads.is_banner_shown);
}

TEST(RemoteValues, AFailedFetchReportsTheDefaultOnceUnlessALaterOneSucceeds) {
    for (const bool recovers : {false, true}) {
        Play play({.system = System::ios, .online = false});
        play.plant_hotel();
        play.reach_menu();
        // With no network the built-in value 1 is reported at the start, once in general and once
        // for the first launch.
        EXPECT_THAT(events("Received_remote"),
                    ElementsAre(R"(Received_remote {"no_ads_first_session_test":"1"})",
                                R"(Received_remote {"first_launch":{"no_ads_first_session_test":"1"}})"));
        play.step(seconds(50));
        // In one round this fetch fails as well, and the default is reported a single time. In the
        // other it succeeds, and no default may be reported at all.
        services().deliver({{"id", "remote_config"}, {"fetch", recovers}});
        play.step(seconds(50));
        EXPECT_EQ(play.count_events("Received_remote", "default_1"), recovers ? 0 : 1);
        EXPECT_EQ(play.count_events("Received_remote_first_launch", "default_1"), recovers ? 0 : 1);
        EXPECT_EQ(global().remote_init, recovers);
    }
}

TEST(Updates, AClosedOfferWaitsTwoDaysAndASecondOneEndsThem) {
    for (const System system : every_system) {
        Play play({.system = system});
        play.plant_hotel();
        const auto& updates = install<SilentUpdates>(services().updates);
        // Gives the player's answer, lets the days pass, and enters the menu, where the game
        // decides whether to ask again. The step before the skip matters: the answer has to be
        // recorded at the old time. Returns the number of new prompts.
        const auto requests_after_days = [&](double days, const char* answer) {
            services().deliver({{"id", "Update"}, {"event", answer}});
            play.step();
            game_clock().skip(days * DateTime::seconds_per_day);
            const int before = updates.requests;
            visit(play, rm_menu);
            return updates.requests - before;
        };
        play.reach_menu();
        play.step(10);
        // An unknown answer holds nothing back. After the first close 1.9 days are too few, but
        // 0.2 more make 2.1, and the offer returns. The second close brings the count to 2, and
        // not even 400 days bring the offer back until "Last_ver" clears the way.
        EXPECT_EQ(requests_after_days(0, "Unheard_of"), 1);
        EXPECT_EQ(requests_after_days(1.9, "Flexible_close"), 0);
        EXPECT_EQ(requests_after_days(0.2, ""), 1);
        EXPECT_EQ(requests_after_days(400, "Flexible_close"), 0);
        EXPECT_EQ(saved_map("upd.map").integer("flexible_start"), 2);
        EXPECT_EQ(requests_after_days(0, "Last_ver"), 1);
    }
}

TEST(Updates, ThePromptOnItsOwnReplacesAnUnreadableRecord) {
    Play play;
    storage().write("upd.map", "rubbish");
    play.start_empty();
    // Created by name in an empty room, so nothing from the menu takes part.
    instance_create(Kind::named("obj_upd"));
    services().deliver({{"id", "Update"}, {"event", "Flexible_close"}});
    play.step();
    const Record saved = saved_map("upd.map");
    // The unreadable text gives way to a fresh record of three fields, in which this close counts
    // as the first.
    EXPECT_EQ(saved.size(), 3);
    EXPECT_EQ(saved.integer("flexible_start"), 1);
}

TEST(Promotion, OneTileAtATimeArrivesOpensItsLinkAndLeaves) {
    constexpr Vec2 tile{87, 267};
    for (const System system : every_system) {
        Play play({.system = system});
        play.plant_hotel();
        auto& service = install<OnePromo>(services().promotion);
        play.reach_menu();
        ASSERT_TRUE(play.wait_until([] { return the<obj_ipromo>(); }, seconds(3)));
        // Kept to tell this tile from a later one, as another may take its place.
        const Ref<obj_ipromo> first = the<obj_ipromo>();

        services().deliver({{"id", Promotion::answer_id}});
        play.step(seconds(2.5));
        // A further answer while a tile is on display must not add a second one.
        EXPECT_EQ(each<obj_ipromo>().count(), 1);

        play.tap(tile);
        // From here an ad is said to be playing, so the second tap must open nothing and the
        // journal keeps a single link.
        service.is_busy = true;
        play.tap(tile);
        // The desktop opens a search in place of the promotion's own link.
        EXPECT_THAT(journal()->links, ElementsAre(testing::HasSubstr(on_desktop() ? "search" : "promoted")));

        EXPECT_TRUE(play.wait_until([&] { return !first; }, seconds(4)));
        service.name = Promotion::no_promo;
        play.step(seconds(11));
        // With nothing left to promote no new tile comes, except on the desktop, which still has
        // one.
        EXPECT_EQ(each<obj_ipromo>().count(), on_desktop() ? 1 : 0);
    }
}
