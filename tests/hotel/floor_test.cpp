/*
 * Plays the floor of a suite from entering to leaving: how rooms are laid out, read and saved, how
 * the camera scrolls and zooms, and how the interface follows a resized window. Most tests share a
 * fixture that plants a fresh hotel but enters no suite, which leaves time to change the files on
 * disk before the rooms read them. The usual path is to change files or state, enter, act, step
 * some frames, and then compare the live objects with what was saved. Tests about saves leave or
 * restart and enter again, so that the result comes from disk.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "drive/commands.hpp"
#include "engine/core/text.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/saves/text_files.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "guests/wishes/wishes.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/floor/window_zoom.hpp"
#include "hotel/menu/facade.hpp"
#include "hotel/rooms/house_controller.hpp"
#include "hotel/rooms/room_file.hpp"
#include "hotel/rooms/wall_slices.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/upcalls.hpp"
#include "items/kinds/door.hpp"
#include "support/decorating.hpp"
#include "support/saves.hpp"
#include "support/suite.hpp"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using BackSlice = obj_debug_between_room_wall_back;
using FrontSlice = obj_debug_between_room_wall_front;

// Rooms are found by their file, since their places differ from suite to suite. The room must be
// loaded, because the first match is used without a check.
obj_room_controller& room_of(const std::string& file) {
    return *each<obj_room_controller>().first_where([&](const auto& room) { return room.path_to_file == file; });
}

// Keeps the order in which the instances are visited. Tests that do not care about it compare with
// UnorderedElementsAre.
template <class T>
std::vector<double> x_of_each() {
    std::vector<double> all;
    for (const T& instance : each<T>()) all.push_back(instance.x);
    return all;
}

class Floor : public testing::Test {
protected:
    Floor() { play.plant_hotel(); }

    /// Replaces the house by these rooms on the ground floor.
    void plant_house(std::initializer_list<std::pair<double, const char*>> rooms) {
        // The house file is written from the menu, before a suite is entered and reads it.
        play.reach_menu();
        List entries;
        // All rooms share the height of the storey's middle: it reaches from -112.5 to 687.5, and
        // halfway lies 287.5.
        for (const auto& [x, path] : rooms) entries.push_back(Record{{"_x", x}, {"_y", 287.5}, {"_path", path}});
        save_struct({{"rooms", entries}}, obj_house_controller::path);
    }

    Play play;
};

TEST_F(Floor, LaysOutARightSideSuite) {
    play.enter_suite(4);
    // A back slice stands on the left edge of each room, half a room's width from its middle: 872
    // - 1080 = -208, 3032 - 1080 = 1952 and 4832 - 720 = 4112.
    EXPECT_THAT(x_of_each<obj_room_controller>(), ElementsAre(872, 3032, 4832));
    EXPECT_THAT(x_of_each<BackSlice>(), UnorderedElementsAre(-208, 1952, 4112));
    EXPECT_THAT(x_of_each<FrontSlice>(), ElementsAre(-208));
    EXPECT_EQ(the<camera>()->left_bord, -508);
    EXPECT_EQ(the<camera>()->right_bord, 6152);
    EXPECT_EQ(global().view_x, 100);
    // The light of the last room reaches to 6152, the same x as the camera's right border, so no
    // unlit strip can scroll into view.
    EXPECT_EQ(room_at(4832).room_light_instance->area, (Rect{4112, -112.5, 6152, 687.5}));
}

TEST_F(Floor, SlicesTakeTheColoursOfTheWallsBesideThem) {
    play.enter_suite();
    // The slice nearest to -928 joins a blue wall and a yellow one, so taking both colours from
    // the same room would be noticed.
    const BackSlice& slice = *each<BackSlice>().nearest({-928, 0});
    EXPECT_EQ(slice.tex_left_wall, Image::builtin("spr_new_wall_blue2"));
    EXPECT_EQ(slice.tex_right_wall, Image::builtin("spr_new_wall_yellow"));
    EXPECT_EQ(the<FrontSlice>()->tex_right_wall, Image::builtin("spr_new_wall_yellow_front"));
}

TEST_F(Floor, EnteringAndLeavingMovesNothingInAnySuite) {
    for (int suite = 0; suite < room_cnt; ++suite) {
        play.enter_suite(suite);
        std::vector<std::string> files;
        // The file names are noted while the suite is open, because the rooms are gone once it has
        // been left.
        for (const obj_room_controller& room : each<obj_room_controller>()) files.push_back(room.path_to_file);
        ASSERT_EQ(files.size(), 3);
        play.leave_suite();

        for (const std::string& file : files) {
            // The same file name under "default/" holds the layout that the game ships, which is
            // what an untouched room has to match.
            const List shipped = get_prefab_data(replace_all(file, "saved/", "default/")).list("items");
            const List saved = get_prefab_data(file).list("items");
            // Food that a spawner makes comes after the room's own items.
            ASSERT_GE(saved.size(), shipped.size()) << file;
            for (int i = 0; i < shipped.size(); ++i) {
                const auto place = [&](const List& items) {
                    const Record entry = items[i].record();
                    // Path and position are joined into one text, so a changed order of the items
                    // fails just as a changed place does.
                    return entry.text("item_path") + " " + to_text(entry["x"]) + " " + to_text(entry["y"]);
                };
                EXPECT_EQ(place(saved), place(shipped)) << file;
            }
        }
    }
}

TEST_F(Floor, OnlyTheOutermostRoomLosesItsSlice) {
    plant_house({{1952, "rooms/missing_a.json"}, {3392, "rooms/missing_b.json"}});
    play.enter_suite(5);
    // Rooms whose files are missing still take their place, 1440 units apart. Their left edges at
    // 512 - 720 = -208 and 1952 - 720 = 1232 get slices, but the outer end at 1952 + 720 = 2672
    // gets none.
    EXPECT_THAT(x_of_each<obj_room_controller>(), ElementsAre(512, 1952));
    EXPECT_THAT(x_of_each<BackSlice>(), UnorderedElementsAre(-208, 1232));
    EXPECT_TRUE(play.has_logged("NON FIND SAVED ROOM"));
}

TEST_F(Floor, ARoomAddedToTheHouseIsSavedWithIt) {
    plant_house({{-928, "rooms/a.json"}});
    play.enter_suite();
    the<obj_house_controller>()->create_room("rooms/b.json", {-2368, 287.5});
    the<obj_house_controller>()->save_house();
    play.enter_suite();
    // On entering, both rooms are moved by the same 1440 units: -928 becomes 512 and -2368 becomes
    // -928.
    EXPECT_THAT(x_of_each<obj_room_controller>(), ElementsAre(512, -928));
}

TEST_F(Floor, ARoomOutsideTheSavedOnesIsNeitherReadNorWritten) {
    plant_house({{-928, "../other.json"}});
    const Record other{{"width", 5}};
    // The file really exists and has a width of its own. The room showing 2 and not 5 therefore
    // proves that it was not read, and the comparison at the end that it was not written.
    save_struct(other, "other.json");
    play.enter_suite();
    EXPECT_EQ(room_at(0).room_data.width(), 2);
    EXPECT_FALSE(room_at(0).save_room());
    EXPECT_EQ(get_prefab_data("other.json"), other);
}

TEST_F(Floor, SurvivesBrokenFiles) {
    play.reach_menu();
    // One file breaks off in the middle. The other can be parsed but has a width of the wrong
    // type, an unknown key, an item that is no record and an item whose prefab does not exist.
    storage().write("saved/rooms/room_bed_f011.json", "{\"width\": ");
    storage().write("saved/rooms/room_kitchen_f011.json",
                    R"({"width": "wide", "note": 7, "items": [3, {"item_path": "prefabs/none.json"}]})");
    play.enter_suite();
    obj_room_controller& kitchen = room_at(-2008);
    EXPECT_TRUE(kitchen.save_room());
    // Saving keeps the key that the game does not know and drops both unusable items.
    EXPECT_EQ(get_prefab_data(kitchen.path_to_file).number("note"), 7);
    EXPECT_TRUE(get_prefab_data(kitchen.path_to_file).list("items").empty());

    play.leave_suite();
    // A list where the house's record should be gives a suite without rooms, and the view has to
    // stay at 0 rather than follow a missing room.
    storage().write(obj_house_controller::path, "[]");
    play.enter_suite();
    EXPECT_EQ(the<obj_room_controller>(), nullptr);
    EXPECT_EQ(global().view_x, 0);
}

TEST_F(Floor, ARoomThatCannotBeUsedIsSetAsideAndMadeAfresh) {
    namespace fs = std::filesystem;
    const std::string file = "saved/rooms/room_bed_f011.json";
    const fs::path on_disk = fs::path(storage().save_folder()) / file;
    const int shipped_items = get_prefab_data("default/rooms/room_bed_f011.json").list("items").size();
    // Returns an action to run later, in the loop below. It holds its own copy of the bytes,
    // because the argument is gone by then.
    const auto write = [&](const std::string& bytes) { return [&, bytes] { storage().write(file, bytes); }; };
    const auto crowded = [] {
        List items;
        // The loop includes the limit itself, which makes exactly one item more than a room may
        // have.
        for (int item = 0; item <= most_room_items; ++item) items.push_back(Record());
        return to_json(Record{{"items", items}});
    };
    // Some damages are in the contents and some in what the path leads to. Reading a pipe or an
    // endless device as if it were a file might never finish.
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"cut short", write("{\"width\": ")},
        {"not a record", write("[1, 2]")},
        {"too many items", write(crowded())},
        {"a folder", [&] { fs::remove(on_disk), fs::create_directory(on_disk); }},
        {"a pipe", [&] { fs::remove(on_disk), mkfifo(on_disk.c_str(), 0600); }},
        {"a link to an endless device", [&] { fs::remove(on_disk), fs::create_symlink("/dev/zero", on_disk); }},
    };
    play.reach_menu();
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        make();
        // symlink_status looks at the link itself and does not follow it, so a link is recorded as
        // a link and not as the device behind it.
        const fs::file_type damaged_type = fs::symlink_status(on_disk).type();
        // Clears the log, so that the message looked for below must come from this round.
        play.forget();
        play.enter_suite();
        EXPECT_TRUE(play.has_logged("from its file, which"));
        // An unchanged type shows that the damaged thing itself was moved aside, not rewritten as
        // a plain file.
        EXPECT_EQ(fs::symlink_status(on_disk.string() + ".damaged").type(), damaged_type);
        // The room can be saved under its old name again and holds as many items as the shipped
        // layout.
        EXPECT_TRUE(room_of(file).save_room());
        EXPECT_EQ(get_prefab_data(file).list("items").size(), shipped_items);
        play.leave_suite();
        // Frees the name for the next round, which sets its own damage aside under the same one.
        fs::remove_all(on_disk.string() + ".damaged");
    }
}

TEST_F(Floor, WhatIsCarriedIntoARoomWhoseFileIsHeldStaysThereAfterARestart) {
    namespace fs = std::filesystem;
    const std::string file = "saved/rooms/room_bed_f011.json";
    const fs::path on_disk = fs::path(storage().save_folder()) / file;
    play.reach_menu();
    // Read before the file is held, for the comparison at the end: the contents must survive
    // untouched.
    const std::string held = read_whole_file(on_disk).value();
    play.hold_file(file);
    play.enter_suite();
    EXPECT_TRUE(play.has_logged("can be neither read nor set aside"));
    // The total over all rooms is noted too, since a frame saved in both the old and the new room
    // would otherwise pass unseen.
    const size_t frames = find_items("item_photo_frame").size();
    const auto frames_in_bedroom = [&] { return saved_entries(room_of(file), "item_photo_frame").size(); };
    const size_t framed = frames_in_bedroom();

    obj_item& frame = find_item("item_photo_frame");
    ASSERT_NE(frame.parent_room, &room_of(file));
    frame.set_position({room_of(file).x, frame.y});
    // A set position alone does not change the parent room. The alarm makes the placement run
    // within the next frames, and the assertion below makes sure that it did.
    frame.alarm[obj_item::placement_alarm] = 1;
    play.step(2);
    ASSERT_EQ(frame.parent_room, &room_of(file));
    EXPECT_EQ(frames_in_bedroom(), framed + 1);

    // The first restart happens with the file still held, the second after it has been let go. The
    // moved frame must be in the bedroom once both times, with the total unchanged.
    for (const bool is_held : {true, false}) {
        SCOPED_TRACE(is_held);
        if (!is_held) play.let_go_of_files();
        play.restart();
        play.enter_suite();
        EXPECT_EQ(find_items("item_photo_frame").size(), frames);
        EXPECT_EQ(frames_in_bedroom(), framed + 1);
        play.leave_suite();
    }
    // With the file free again, the old contents lie whole beside it as ".damaged", and the
    // ".instead" file used in the meantime is gone.
    EXPECT_EQ(read_whole_file(on_disk.string() + ".damaged"), held);
    EXPECT_FALSE(fs::exists(on_disk.string() + ".instead"));
}

TEST_F(Floor, AnEmptyOrMissingRoomIsEmptyAndKeptWhereItIs) {
    play.reach_menu();
    storage().write("saved/rooms/room_bed_f011.json", "");
    storage().remove("saved/rooms/room_kitchen_f011.json");
    play.enter_suite();
    // An empty or missing file counts as a room with nothing in it, not as damage, so the shipped
    // items must not come back.
    EXPECT_EQ(room_of("saved/rooms/room_bed_f011.json").room_data.items().size(), 0);
    EXPECT_EQ(room_of("saved/rooms/room_kitchen_f011.json").room_data.items().size(), 0);
    EXPECT_FALSE(play.has_logged("made afresh"));
}

TEST_F(Floor, AMovedItemIsSavedButNotDuringTheTutorial) {
    play.enter_suite();
    obj_item& frame = find_item("item_photo_frame");
    const double start_x = frame.x;
    // Saved positions are relative to the room, so the room's own x is added before they are
    // compared with an item in the world.
    const auto saved_x = [] { return saved_entries(room_at(0), "item_photo_frame").at(0).number("x") + room_at(0).x; };
    play.drag(scroll_into_view(play, frame), {700, 520});
    play.step(30);
    const double moved_x = frame.x;
    EXPECT_GT(moved_x, start_x + 100);
    EXPECT_NEAR(saved_x(), moved_x, tolerance);

    set_tutorial_stage(Tutorial::paint);
    frame.x += 50;
    // During a lesson a plain save is refused and says so by returning false, and the file keeps
    // the place from before. The call further down writes in spite of the lesson.
    EXPECT_FALSE(room_at(0).save_room());
    EXPECT_NEAR(saved_x(), moved_x, tolerance);
    EXPECT_TRUE(room_at(0).save_room_even_in_tutorial());
    EXPECT_NEAR(saved_x(), moved_x + 50, tolerance);
}

TEST_F(Floor, SavesOfOneFrameAreMerged) {
    play.enter_suite();
    play.forget();
    room_at(0).save_room();
    // The item passed in is the one to leave out. The merged save must respect this, although the
    // first call of the frame left out nothing.
    room_at(0).save_room(&find_item("item_photo_frame"));
    play.step();
    EXPECT_THAT(journal()->debug, testing::Contains(testing::HasSubstr("Room saved!")).Times(1));
    EXPECT_TRUE(saved_entries(room_at(0), "item_photo_frame").empty());
}

/// Asks for a save at the worst moment.
class LateSaver : public Instance {
public:
    void on_room_end() override {
        for (obj_room_controller& room : each<obj_room_controller>()) room.save_room_even_in_tutorial();
    }
};

TEST_F(Floor, TheEndOfTheSceneNeverEmptiesARoom) {
    play.enter_suite();
    const std::string file = room_at(0).path_to_file;
    const int count = get_prefab_data(file).list("items").size();
    // The late saver asks every room to save as the scene ends, when items may already be gone.
    // The file must still hold as many as before.
    instance_create<LateSaver>();
    room_at(0).save_room();
    room_goto_ext(rm_menu, Transition::none, false);
    play.step(2);
    EXPECT_EQ(get_prefab_data(file).list("items").size(), count);

    play.enter_suite();
    // Taking a room down removes its items, which must not be saved as an emptied room.
    room_at(0).destroy_room();
    play.step();
    EXPECT_EQ(get_prefab_data(file).list("items").size(), count);
}

TEST_F(Floor, CurtainsDarkenAndLampsBrighten) {
    play.start_empty();
    auto& light = instance_create<obj_room_light>();
    const std::pair<LightSources, double> cases[] = {
        {{2, 1, 0}, 0.125}, {{2, 2, 0.5}, 0.1875}, {{0, 0, 1}, 0.1875}, {{1, 1, 1.5}, 0}, {{1, 1, 0}, 0.25},
    };
    for (const auto& [sources, darkness] : cases) {
        // The same light goes through all cases, so each starts from the darkness of the one
        // before, and 50 frames let it settle at its new value.
        light.set_str(sources);
        play.step(50);
        EXPECT_NEAR(light.cur_light_str, darkness, tolerance);
        // Only the full 0.25 counts as dark, so 0.1875 must not. The comparison can be exact,
        // because 0.25 has no rounding error.
        EXPECT_EQ(light.is_dark(), darkness == 0.25);
    }
}

TEST_F(Floor, ADoorsFirstOpeningIsRememberedOnlyAfterTheTutorial) {
    play.enter_suite();
    const obj_item& stand = find_item("item_nightstand");
    const std::string key = room_at(0).path_to_file + "_" + stand.data.path() + "_163_163";
    // The default of -1 keeps a missing entry apart from a saved 0.
    const auto saved_flag = [&] { return saved_map("misc/door_open_map.json").record(key).number("0", -1); };
    obj_item_door& door = *stand.list_doors.at(0);
    const auto swing = [&] {
        door.change_state();
        play.step(40);
    };
    set_tutorial_stage(Tutorial::tips);
    // Two swings open the door and shut it again, so it is closed when the tap below comes. The
    // flag stays at 0, which leaves the first opening still to be rewarded.
    swing();
    swing();
    EXPECT_EQ(saved_flag(), 0);

    set_tutorial_stage(Tutorial::over);
    play.tap(scroll_into_view(play, door));
    play.step(2);
    // The first opening after the lessons sets the flag and gives one heart.
    EXPECT_EQ(saved_flag(), 1);
    EXPECT_EQ(each(Kind::named("obj_heart")).count(), 1);
    swing();
    swing();
    // At most one, since the first heart may have gone by now, but further swings must not add
    // another.
    EXPECT_LE(each(Kind::named("obj_heart")).count(), 1);
}

TEST_F(Floor, ASwipeScrollsAndGlidesWithinTheSuite) {
    play.enter_suite();
    play.press({200, 60});
    play.slide({800, 120});
    // The view moves against the finger: a swipe to the right and down takes it to the left and
    // up.
    EXPECT_LT(global().view_x, -350);
    EXPECT_LT(global().view_y, 0);
    const double released_at = global().view_x;
    play.release();
    play.step(120);
    // After the release the view glides some 900 units further, while its height springs back to
    // 0.
    EXPECT_NEAR(global().view_x, released_at - 900, 2);
    EXPECT_NEAR(global().view_y, 0, 0.01);

    // This speed would carry the view past the end of the suite, where it has to stop exactly.
    the<camera>()->velocity = -2000;
    play.step(60);
    EXPECT_EQ(global().view_x, -4528 - 600);
}

TEST_F(Floor, TheTutorialAllowsNoSwipe) {
    play.enter_suite();
    set_tutorial_stage(Tutorial::tips);
    // A swipe like the one in the test above, but without its downward part. There it moved the
    // view, here it must not.
    play.press({200, 60});
    play.slide({800, 60});
    EXPECT_EQ(global().view_x, 0);
}

TEST_F(Floor, AnItemScrollsAtAnEdgeOnlyAfterItHasBeenClearOfIt) {
    play.enter_suite();
    obj_item& frame = find_item("item_photo_frame");
    // The view is 1024 units wide, so with its middle at frame.x + 472 its left edge lies 40 units
    // left of the frame. The frame is thus picked up at the edge, where holding it must not
    // scroll.
    scroll_to(play, frame.x + 512 - 40);
    const double start = global().view_x;
    play.hold(Play::middle_of(frame));
    play.step(10);
    EXPECT_EQ(global().view_x, start);

    // Passing through the middle makes the item clear of the edge, so going back to the edge now
    // scrolls.
    play.slide({500, 360});
    play.slide({20, 360});
    // Ten frames let the scrolling get up to speed. After that a single frame moves the view by
    // exactly 16.875 units.
    play.step(10);
    const double before = global().view_x;
    play.step();
    EXPECT_DOUBLE_EQ(global().view_x, before - 16.875);

    // The item is still held at the edge when the lesson begins, so the scrolling must stop by
    // itself.
    set_tutorial_stage(Tutorial::eggs);
    play.step(seconds(2));
    EXPECT_EQ(the<camera>()->velocity, 0) << "a lesson's things must stay in view";
}

TEST_F(Floor, TheModeButtonZoomsOutToTheWholeStoreyAndBack) {
    play.enter_suite();
    play.click(*the<obj_btn_change_cam_mode>());
    play.step(5);
    // The view grows round its middle and keeps its shape: 1024 units wide at height 575 becomes
    // about 1425 wide at height 800, still centred on 512.
    EXPECT_NEAR(view().camera.top, -112.5, tolerance);
    EXPECT_NEAR(view().camera.height(), 800, tolerance);
    EXPECT_NEAR(view().camera.centre().x, 512, tolerance);
    play.click(*the<obj_btn_change_cam_mode>());
    play.step(5);
    EXPECT_NEAR(view().camera.left, 0, tolerance);
    EXPECT_NEAR(view().camera.height(), 575, tolerance);
}

TEST_F(Floor, DevelopersMoveAndZoomTheViewByKeyAndWheel) {
    play.enter_suite();
    play.hit_key(Key::left);
    EXPECT_EQ(global().view_x, -30);

    run_command(play.driver(), "key-down Left Shift");
    run_command(play.driver(), "wheel 1");
    play.step();
    // One notch of the wheel with Shift held narrows the view to nine tenths. It closes in on the
    // middle, which the arrow key had moved by 30 units.
    EXPECT_NEAR(view().camera.width(), 1024 * 0.9, tolerance);
    EXPECT_NEAR(view().camera.centre().x, 512 - 30, tolerance);

    play.hit_key(Key::keypad1);
    EXPECT_EQ(view().camera.size(), (Vec2{4320, 800}));
    play.hit_key(Key::keypad0);
    EXPECT_EQ(view().camera.size(), room_size);
    EXPECT_EQ(global().view_x, 0);
}

TEST_F(Floor, LeavingKeepsTheViewAndAPictureForTheWindow) {
    play.enter_suite();
    play.press({200, 60});
    play.slide({800, 60});
    play.release();
    play.step(120);
    const double left_at = global().view_x;
    // Makes sure the view is far from where a suite normally opens, or the check after the restart
    // would prove nothing.
    ASSERT_LT(left_at, -1000);
    play.hit_key(Key::backspace);
    // The way out passes through the loading room, which is left again after a single frame, so
    // the step count has to be exact.
    play.step(31);
    EXPECT_TRUE(in_room(rm_debug_house_loading));
    play.step();
    EXPECT_TRUE(in_room(rm_free_res));
    EXPECT_EQ(saved_map("misc/room_exit_coords_map.json").number("0_-1"), left_at);
    EXPECT_EQ(Image::load("menu/screen_2.png").size(), suite_window_size);

    // After a restart nothing is remembered in memory, so the place must come from the saved map.
    play.restart();
    play.enter_suite();
    EXPECT_EQ(global().view_x, left_at);
}

TEST_F(Floor, LeavingAsksForAnInterstitialUnlessTheDayHasEnded) {
    for (const bool day_ends : {false, true}) {
        play.restart();
        play.plant_hotel();
        play.enter_suite();
        play.restart();  // A first launch shows none.
        play.enter_suite();
        // An advertisement has to be loaded before one can be shown. The log is then cleared, so
        // that only the events of leaving are counted.
        services().deliver(Ads::answer("inter", "load", true));
        play.forget();
        if (day_ends) {
            day_end();
        } else {
            play.click(*the<obj_btn_home>());
        }
        ASSERT_TRUE(play.wait_for_room(rm_menu));
        EXPECT_EQ(play.count_events("ads_counter", R"("before_inter":"tick")"), day_ends ? 0 : 1);
    }
}

TEST_F(Floor, TheHomeButtonMarksOnlyWishesThatWaitElsewhere) {
    play.enter_suite();
    suite_record(4).merge({{"locked", false}, {"pers", 3}});
    const auto marks = [&](std::initializer_list<int> waiting) {
        for (const int suite : {2, 4}) clear_all_room_wish(suite);
        for (const int suite : waiting) add_room_wish(suite);
        // Makes the button look for wishes in the very next frame, without waiting for its alarm
        // to run down.
        the<obj_btn_home>()->alarm[0] = 1;
        play.step();
        return the<obj_btn_home>()->wish_flag;
    };
    EXPECT_FALSE(marks({}));
    EXPECT_TRUE(marks({4}));
    // A wish in suite 4 alone sets the mark, but with suite 2 waiting as well it has to stay off.
    EXPECT_FALSE(marks({2, 4}));
}

TEST_F(Floor, ADayThatEndsOnTheWayInSendsThePlayerBack) {
    // The day ends straight after the press, a few frames later, or further into the change of
    // rooms. None of these may leave the player stuck.
    for (const int frames_after_tap : {0, 2, 12}) {
        play.restart();
        play.plant_hotel();
        play.reach_menu();
        play.press(the<obj_menu_hotel>()->window(2).centre());
        play.step(frames_after_tap);
        day_end();
        ASSERT_TRUE(play.wait_for_room(rm_debug_house_loading));
        ASSERT_TRUE(play.wait_until([] { return in_room(rm_free_res); }, 90)) << frames_after_tap;
        EXPECT_TRUE(global().day_end);
        // A transition left behind would go on running in the next room.
        EXPECT_EQ(the<obj_menu_transition>(), nullptr);
    }
}

TEST_F(Floor, TheWayOutNeedsNoPictureOfTheMenu) {
    play.start_empty();
    // The transition is made by hand in an otherwise empty scene, so it has to reach the menu
    // without anything that a suite would have prepared.
    instance_create<obj_menu_transition>({}, -10, Zoom::out_to_menu);
    EXPECT_TRUE(play.wait_for_room(rm_menu));
}

}  // namespace

/// As the suite's own set-up would fit it, and with the open catalogue kept whole and in the middle.
TEST_F(Floor, AResizedWindowIsFilledWithoutLeavingTheSuite) {
    play.enter_suite();
    play.tap({40, 515});
    wait_for_tablets(play);
    const obj_planshet& tablet = *decor_tablet();
    ASSERT_TRUE(tablet.is_open);
    // The distances are measured before the first resize. Parts that move together with the tablet
    // must keep them exactly at each new size.
    const Vec2 close_offset = tablet.btn_close->position() - tablet.position();
    const obj_scroll_zone_thumb& thumb = *tablet.scroll_object->tumb;
    const double thumb_offset = thumb.start_position.y - tablet.y;
    const double looked_at = view().camera.centre().x;

    // The sizes follow each other without a fresh start, so small errors that add up would show in
    // the later ones.
    for (const Vec2 window : {Vec2{1024, 768}, {1365, 768}, {1560, 720}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
        resize_window(window);
        play.step();
        EXPECT_EQ(view().port_size, window);
        const Vec2 interface = view().interface_size;
        EXPECT_NEAR(interface.x / interface.y, window.x / window.y, 1e-9);
        EXPECT_NEAR(view().camera.centre().x, looked_at, 1);
        EXPECT_EQ(tablet.btn_close->position() - tablet.position(), close_offset);
        EXPECT_EQ(thumb.start_position.y - tablet.y, thumb_offset);
        // The tablet's y is its upper edge, so half its height is added to find its middle.
        EXPECT_NEAR(tablet.y + tablet.image().height() / 2, interface.y / 2, 1);
        EXPECT_TRUE(tablet.is_open);
    }
}

/// A catalogue that is opening or closing when the window changes shape ends its slide at the new height, and the box
/// that takes things back slides down and up again in the new middle.
TEST_F(Floor, WhatSlidesAlongTheEdgesOfAResizedWindowEndsWhereItBelongs) {
    play.enter_suite();
    const obj_planshet& tablet = *decor_tablet();
    const auto expect_in_place = [&] {
        EXPECT_NEAR(tablet.y + tablet.image().height() / 2, view().interface_size.y / 2, 1);
        for (const auto& [part, offset] :
             {std::pair<const Instance*, Vec2>{tablet.lentochka, {600, 515}}, {tablet.btn_close, {535, 61}}}) {
            EXPECT_EQ(part->y, tablet.y + offset.y) << part->kind_name();
            // start_position has to move too, not just the part itself, because the two would
            // otherwise disagree about where the part belongs.
            EXPECT_EQ(part->start_position.y, tablet.y + offset.y) << part->kind_name();
        }
    };
    const auto resize_in_mid_slide = [&](Vec2 window) {
        // Three frames bring the tablet into its slide, and the assertion makes sure that it has
        // not finished when the window changes.
        play.step(3);
        ASSERT_TRUE(tablet.busy);
        resize_window(window);
        wait_for_tablets(play);
    };

    play.tap(*tablet.lentochka);
    resize_in_mid_slide({1024, 768});
    EXPECT_TRUE(tablet.is_open);
    expect_in_place();
    play.click(*tablet.btn_close);
    resize_in_mid_slide({1560, 720});
    EXPECT_FALSE(tablet.is_open);
    expect_in_place();
    EXPECT_EQ(tablet.lentochka->position(), tablet.lentochka->start_position);

    const obj_planshet_return_indicator& box = *the<obj_planshet_return_indicator>();
    tablet.lentochka_signal();
    resize_window({1920, 720});
    ASSERT_TRUE(play.wait_until([&] { return !box.path_run; }));
    // Worked out after the resize, so the middle is that of the new window. With y at -64 the box
    // rests above the upper edge, and yoff is how far it comes down.
    const Vec2 up{view().interface_size.x / 2, -64};
    const Vec2 down = up + Vec2{0, box.yoff};
    EXPECT_EQ(box.position(), down);
    tablet.lentochka_signal_add_sprite();
    ASSERT_TRUE(play.wait_until([&] { return !box.path_run; }));
    EXPECT_EQ(box.position(), up);
}

namespace {

/// The top right corner of the interface: the zoom button, where there is one, and a bought hint below it.
struct Corner {
    // Empty where the zoom button does not exist. The comparison below then treats no button as
    // different from a button at any place.
    std::optional<Vec2> zoom_button;
    Vec2 hint;
    bool operator==(const Corner&) const = default;
};

// GoogleTest finds this function through the type of its argument, so it must stay in Corner's
// namespace. Failures then print readable places.
void PrintTo(const Corner& corner, std::ostream* out) {
    if (corner.zoom_button)
        *out << fmt::format("zoom button at {}, {}; ", corner.zoom_button->x, corner.zoom_button->y);
    *out << fmt::format("hint at {}, {}", corner.hint.x, corner.hint.y);
}

void enter_with_a_bought_hint(Play& play) {
    play.plant_hotel({{"day_timer", seconds(1000)}});
    play.enter_suite(first_suite);
    set_room_wish(first_suite, {WishType::food, "eggs"});
    set_wish_hint_bought(first_suite, true);
    // Throws because an ASSERT would end only this helper. The test would go on, and corner_now()
    // would use a button that does not exist.
    if (!play.wait_until([] { return the<obj_btn_help_wish>(); })) throw std::runtime_error("No wish came");
    play.step();
}

// The hint button must exist when this is called, whereas the zoom button may be absent.
Corner corner_now() {
    const obj_btn_change_cam_mode* zoom = the<obj_btn_change_cam_mode>();
    return {zoom ? std::optional(zoom->position()) : std::nullopt, the<obj_btn_help_wish>()->position()};
}

}  // namespace

TEST(ResizedFloor, HasTheCornerThatAFreshStartAtTheNewShapeHas) {
    const std::array windows{Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1560, 720}};
    // The width is enough as a key, because the three windows all differ in it.
    std::map<double, Corner> fresh;
    for (const Vec2 window : windows) {
        // Each game ends with its round of the loop, so every corner is measured in a newly
        // started one.
        Play play({.size = window});
        enter_with_a_bought_hint(play);
        fresh[window.x] = corner_now();
    }
    // Checks that the shapes really differ: without a zoom button that comes and goes, the
    // comparisons below would show little.
    ASSERT_FALSE(fresh[1024].zoom_button);
    ASSERT_TRUE(fresh[1560].zoom_button);

    Play play({.size = {1560, 720}});
    enter_with_a_bought_hint(play);
    // Starting from 1560, this order goes through five of the six possible changes between the
    // three shapes, so the zoom button has to disappear and come back more than once.
    for (const Vec2 window : {windows[0], windows[2], windows[1], windows[0], windows[1]}) {
        resize_window(window);
        play.step();
        EXPECT_EQ(corner_now(), fresh[window.x]) << window.x << " x " << window.y;
    }
}
