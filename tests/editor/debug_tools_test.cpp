/*
 * Exercises the developers' tools with keys, clicks and taps: the scene selector and its scenes,
 * the polygon cutter and the service menu. The scene tests start in the menu and pass through
 * rm_debug to the scene they want. The service menu tests set its environment variables before the
 * menu is reached, queue the answers to its prompts, and then tap the sequence. What happened is
 * read from the saved hotel, the events and the journal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "editor/debug/polygon_scene.hpp"
#include "editor/debug/scene_selector.hpp"
#include "framework/globals.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/touch/dispatcher.hpp"
#include "guests/guest/guest.hpp"
#include "items/item/item.hpp"
#include "support/editors.hpp"
#include "support/saves.hpp"

namespace {

class DebugScenes : public EditorTest {
protected:
    explicit DebugScenes(PlaySetup setup = {}) : EditorTest(std::move(setup)) { play.reach_menu(); }

    // Goes by way of the selector, so it works only from a scene that obeys F6. The button is
    // dereferenced without a check, so the room must have one there.
    void select(Room room) {
        enter(Key::f6, rm_debug);
        play.click(*each<obj_debug_room_btn>().first_where([&](const auto& button) { return button.rm == room; }));
        ASSERT_TRUE(play.wait_for_room(room));
        play.step(30);
    }
};

class DrawnDebugScenes : public DebugScenes {
protected:
    DrawnDebugScenes() : DebugScenes({.pixels = true}) {}
};

TEST_F(DebugScenes, TheSelectorEntersEveryScene) {
    for (const Room room : all_rooms()) {
        SCOPED_TRACE(room.name);
        // The selector is itself the way into the others, so it is not selected; its round checks
        // the scene that is already open.
        if (room != rm_debug) select(room);
        EXPECT_EQ(each<obj_mtPool>().count(), 1);
        if (!in_room(rm_editor_object_in_room)) continue;
        // It refuses the scene keys, so its cross must work even with no item to go back with.
        play.click({room_size.x - 32, 32});
        ASSERT_TRUE(play.wait_for_room(rm_room_editor));
    }
}

TEST_F(DebugScenes, DEndsTheDayExceptInTheEditorsThatUseIt) {
    // rm_editor_object_in_room has to stay last, because it refuses the scene keys and select
    // could not leave it.
    const std::pair<Room, int> cases[] = {
        {rm_gift_editor, 1}, {rm_editor_objects, 0}, {rm_room_editor, 0}, {rm_editor_object_in_room, 0}};
    for (const auto& [room, days] : cases) {
        select(room);
        const int day = global().hotel_data.integer("cur_day");
        play.hit_key(Key::d);
        play.hit_key(Key::left_ctrl, Key::d);
        // D is pressed alone and then with Ctrl, and each press ends a day. For the gift editor
        // that makes day + 2; for the others the day stays.
        EXPECT_EQ(global().hotel_data.integer("cur_day"), day + 2 * days) << room.name;
    }
}

TEST_F(DebugScenes, F4PlaysTheTestRoom) {
    enter(Key::f4, rm_debug_room_loading);
    const List entries = get_prefab_data("rooms/debug/room_room_test_quests.json").list("items");
    // Without this an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(entries.empty());
    for (const Value& entry : entries) {
        const std::string path = entry.record().text("item_path");
        EXPECT_TRUE(each<obj_item>().first_where([&](const obj_item& item) { return item.data.path() == path; }))
            << path;
    }
}

TEST_F(DrawnDebugScenes, TheOverlaySkipsOnceTheSlotsThatPlacementHasDrawn) {
    enter(Key::f4, rm_debug_room_loading);
    obj_item& holder = *the<obj_item>();
    holder.data.record.set("type", "holder");
    // The upright edge at x 100.5 runs through the middle of pixel column 100, so the pixel read
    // at 100, 130 lies on the outline.
    holder.polygons = {{.points = {{100.5, 50}, {100.5, 150}, {90, 150}}}};
    play.hit_key(Key::e);
    // A false flag holds for one frame only: the first step leaves the slot undrawn, the second
    // draws it again.
    holder.debug_draw = false;
    for (const bool is_drawn : {false, true}) {
        play.step();
        EXPECT_EQ(play.pixel({100, 130}) == colors::green, is_drawn);
    }
}

TEST_F(DebugScenes, AltLeadsFromTheTestRoomToTheMenu) {
    select(rm_test_room);
    EXPECT_TRUE(the<obj_pers>());
    play.hit_key(Key::left_alt);
    EXPECT_TRUE(play.wait_for_room(rm_menu));
}

TEST_F(DebugScenes, TheSquareCutsCornersUntilALineIsLeft) {
    enter(Key::f5, rm_debug_polygon_substract);
    const auto& with_crossings = instance_create<obj_debug_polygon155>(room_centre);
    const Polygon quad = the<obj_debug_polygon>()->polygon();
    const auto drop_at = [&](Vec2 point) {
        // The square is picked up where it now is, since the previous drop moved it.
        play.drag(the<obj_debug_polygon_substracter>()->position(), point);
        return the<obj_debug_polygon>()->polygon();
    };

    EXPECT_EQ(drop_at(room_centre), quad);
    EXPECT_EQ(drop_at(quad[1]), (Polygon{quad[0], quad[2], quad[3]}));
    // Three corners remain and the two points where the square cuts the sides are added, making
    // five. The second of them lies 40 below the lost corner. The plain polygon only loses the
    // corner.
    ASSERT_EQ(with_crossings.polygon().size(), 5u);
    EXPECT_NEAR(distance(with_crossings.polygon()[2], quad[1] + Vec2{0, 40}), 0, 0.001);
    EXPECT_EQ(drop_at(quad[3]), (Polygon{quad[0], quad[2]}));
    // Only two points are left, so covering one of them changes nothing.
    EXPECT_EQ(drop_at(quad[0]), (Polygon{quad[0], quad[2]}));
}

class ServiceMenu : public testing::Test {
protected:
    static constexpr const char* taps = "1234432111223344";
    static constexpr const char* password = "abcd12EFGH";

    explicit ServiceMenu(System system = System::desktop) : play({.system = system}) {}
    // The environment belongs to the whole process, so the settings would otherwise reach later
    // tests.
    ~ServiceMenu() override {
        unsetenv("BRAMLECOTE_SERVICE_TAPS");
        unsetenv("BRAMLECOTE_SERVICE_PASSWORD");
    }

    void start(const char* password_setting) {
        setenv("BRAMLECOTE_SERVICE_TAPS", taps, true);
        setenv("BRAMLECOTE_SERVICE_PASSWORD", password_setting, true);
        play.plant_hotel({{"FTUE", 1}, {"coin_cnt", 10}, {"hotel_rate", 4.5}});
        play.reach_menu();
        // Drops what was recorded on the way to the menu, so later counts start from here.
        play.forget();
    }
    // Digits 1 to 4 pick the corners in the order top left, top right, bottom left, bottom right;
    // '3' gives index 2, the point 2, 573.
    void tap_quarters(std::string_view digits) {
        constexpr Vec2 corners[] = {{2, 2}, {1022, 2}, {2, 573}, {1022, 573}};
        for (char digit : digits) {
            play.tap(corners[digit - '1']);
            play.step(8);
        }
    }

    static void answer(std::initializer_list<const char*> texts) {
        for (const char* text : texts) services().scripted_prompts.queue_answer(text);
    }
    static auto password_prompts() { return std::ranges::count(journal()->messages, "Enter password"); }

    Play play;
};

TEST_F(ServiceMenu, OnlyTheUnbrokenSequenceAsksForThePassword) {
    start(password);
    // Three ways to spoil the sequence: a pause of 30 frames in the middle, which cuts off the
    // first half, and below it an extra tap in front. The waits of 40 frames keep one attempt from
    // running into the next.
    tap_quarters("12344321");
    play.step(30);
    tap_quarters("11223344");
    play.step(40);
    tap_quarters(std::string("1") + taps);
    play.step(40);
    EXPECT_EQ(password_prompts(), 0);

    // The prompt comes as soon as the sequence is complete, so the extra tap at the end does no
    // harm.
    tap_quarters(std::string(taps) + "4");
    EXPECT_EQ(password_prompts(), 1);
    EXPECT_EQ(play.count_events("other", R"({"debug_mode":"combination_entered"})"), 1);
    EXPECT_EQ(play.count_events("other", "password_entered_failed"), 0) << "it was cancelled";
}

TEST_F(ServiceMenu, AWrongPasswordIsReportedButNotRepeated) {
    start(password);
    // The right letters in the wrong case. Had they been accepted, the queued "3" would have added
    // coins, so the unchanged 10 shows that the menu stayed shut.
    answer({"ABCD12efgh", "3"});
    tap_quarters(taps);
    EXPECT_EQ(play.count_events("other", R"({"debug_mode":"password_entered_failed"})"), 1);
    EXPECT_EQ(play.count_events("other", "ABCD12efgh"), 0);
    EXPECT_FALSE(play.has_logged("ABCD12efgh"));
    EXPECT_EQ(saved_hotel().integer("coin_cnt"), 10);
}

TEST_F(ServiceMenu, OptionsAreSavedEvenInTheTutorial) {
    start(password);
    // Each "3" adds 10000 coins, so 10 becomes 20010, and "9" does nothing. The blank answer ends
    // the menu: a "2" taken after it would have set the coins to 0.
    answer({password, "3", "9", "3", "4", "", "2"});
    tap_quarters(taps);
    play.step(10);
    EXPECT_EQ(saved_hotel().integer("coin_cnt"), 20010);
    EXPECT_EQ(saved_hotel().number("hotel_rate"), 5);
    EXPECT_EQ(play.count_events("other", R"({"debug_mode":{"type_enable_function":"add_coins"}})"), 2);
    EXPECT_EQ(play.count_sounds(snd_coins_add), 2);
}

TEST_F(ServiceMenu, WithoutAPasswordOnlyF10OpensIt) {
    start("");
    tap_quarters(taps);
    EXPECT_EQ(password_prompts(), 0);

    answer({"2"});
    play.hit_key(Key::f10);
    play.step(2);
    // The default of -1 tells a saved 0 from a missing entry.
    EXPECT_EQ(saved_hotel().integer("coin_cnt", -1), 0);
}

class ServiceMenuOnPhones : public ServiceMenu, public testing::WithParamInterface<System> {
protected:
    ServiceMenuOnPhones() : ServiceMenu(GetParam()) {}
};

TEST_P(ServiceMenuOnPhones, TheTapsWorkAndTheDevelopersKeysDoNot) {
    start(password);
    for (const Key key : {Key::f1, Key::f2, Key::f6, Key::f10}) play.hit_key(key);
    play.step(30);
    EXPECT_TRUE(in_room(rm_menu));
    // No prompt was shown either, so F10 did not open the menu here as it does on the desktop.
    EXPECT_TRUE(journal()->messages.empty());

    answer({password, "3"});
    tap_quarters(taps);
    EXPECT_EQ(saved_hotel().integer("coin_cnt"), 10010);
}

INSTANTIATE_TEST_SUITE_P(Systems, ServiceMenuOnPhones, testing::Values(System::android, System::ios));

}  // namespace
