/*
 * Plays the first steps of the game on prepared save files and checks which files, settings,
 * suites and rooms come out. The files are planted after Play is made but before its first step,
 * because that step already reads them. Results are read back through storage or the globals, or
 * straight from the disk where memory and disk may differ. A restart begins another run on the
 * same saves, which shows what really lasted. The last tests count frames instead, to pin down the
 * logo and the waits on phones.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/journal.hpp"
#include "engine/core/text.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/formats.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/touch/dispatcher.hpp"
#include "support/play.hpp"
#include "support/saves.hpp"
#include "support/scratch_folder.hpp"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

const std::string bedroom = "rooms/room_bed_f011.json";

// Builds the 18 names from three kinds and six suites, such as "rooms/room_bed_f011.json", and
// checks on the way that each one is shipped under "default/". The names carry no prefix, so
// callers can put "saved/" or "default/" in front. A Play must be alive, as storage() is used.
std::vector<std::string> room_files() {
    std::vector<std::string> files;
    for (const std::string kind : {"kitchen", "bed", "living_room"}) {
        for (const char* suite : {"11", "12", "21", "22", "31", "32"}) {
            files.push_back("rooms/room_" + kind + "_f0" + suite + ".json");
            EXPECT_TRUE(storage().exists("default/" + files.back()));
        }
    }
    return files;
}

// Makes a short-lived Play just to ask for its folder. The path is returned as a string of its own
// and stays valid after that Play is gone.
std::string usual_data_folder() {
    const Play play;
    return storage().data_folder();
}

Record stock(std::string_view path, Value count) {
    return {{"_path", path}, {"_count", count}};
}

void plant_list(std::string_view file, const List& data) {
    storage().write(file, to_json(Record{{"data", data}}));
}

// Returns how many steps passed before the condition held: 0 if it held already, and 500 if it did
// not hold in time, so that a stuck start fails a comparison instead of hanging.
int frames_until(Play& play, const std::function<bool()>& condition) {
    int frames = 0;
    for (; frames < 500 && !condition(); ++frames) play.step();
    return frames;
}

bool has_controllers() {
    return the<obj_mtPool>();
}

// The start passes through rm_free_res on its way to the menu, so being there means that the
// waiting is over.
bool has_left() {
    return in_room(rm_free_res);
}

}  // namespace

TEST(StartUp, AFreshInstallMakesEveryFileButTheHotel) {
    Play play({.language = "pt"});
    const std::vector<std::string> rooms = room_files();
    // Without a saved hotel this room belongs to no game, so the start must replace it with the
    // shipped one, as the comparison of all rooms below shows.
    storage().write("saved/" + bedroom, "of a tutorial that was left");
    play.step();
    EXPECT_TRUE(in_room(rm_free_res));
    play.step();
    EXPECT_TRUE(in_room(rm_menu));
    EXPECT_EQ(play.count_sounds(snd_start_logo), 0);

    // Whole records are compared, so a key too many fails as surely as a missing one.
    EXPECT_EQ(saved_map("setting.json"), (Record{{"remote_group", 0},
                                                 {"rate", 0},
                                                 {"music", 1},
                                                 {"sound", 1},
                                                 {"lang", "pt"},
                                                 {"run", 1},
                                                 {"item_paint_ind", 0},
                                                 {"rooms_version_kitchen", "1.1.0"}}));
    const Record flags = saved_map("metrica.json");
    EXPECT_EQ(flags.size(), 9);
    // With true as the fallback, a flag that cannot be read fails here too, and not only one that
    // is set.
    for (const auto& [name, flag] : flags) EXPECT_FALSE(flag.flag(true)) << name;
    EXPECT_EQ(saved_map("room_patch_map.json"), (Record{{"0", 1}}));
    for (const std::string& room : rooms) EXPECT_EQ(storage().read("saved/" + room), storage().read("default/" + room));
    // The new hotel lives in memory only at this point; its values are checked through the
    // globals.
    EXPECT_FALSE(storage().exists("hotel_data.json"));

    EXPECT_EQ(tutorial_stage(), Tutorial::menu);
    EXPECT_EQ(global().hotel_data.integer("cur_day"), 0);
    EXPECT_EQ(global().hotel_data.integer("coin_cnt"), 10);
    for (int suite = 0; suite < room_cnt; ++suite) EXPECT_EQ(suite_record(suite).flag("locked"), suite != 2);

    play.restart();
    play.step(2);
    EXPECT_EQ(saved_map("setting.json").integer("run"), 2);
}

TEST(StartUp, KeepsASafeSavedLanguageAndElseFollowsTheDevice) {
    const struct {
        Value saved;
        const char* device;
        // A saved "fr" wins over the device, and so does the unknown "zz". Text with a slash, a
        // backslash or dots gives way to the device's language, as does a number, because the
        // language becomes part of paths such as "sound/en/". "XX" turns into "en" even on an
        // Italian device.
        const char* expected;
    } cases[] = {{"XX", "it", "en"},   {"fr", "de", "fr"}, {"zz", "de", "zz"}, {"a/b", "de", "de"},
                 {"a\\b", "de", "de"}, {"..", "de", "de"}, {7, "de", "de"}};
    for (const auto& [saved, device, expected] : cases) {
        Play play({.language = device});
        storage().write_map("setting.json", {{"lang", saved}});
        play.step();
        EXPECT_EQ(saved_map("setting.json").text("lang"), expected) << to_json(saved);
    }
}

TEST(StartUp, SettingsWithKeysMissingReadAsNew) {
    Play play;
    storage().write_map("setting.json", {{"music", 0}});
    storage().write_map("upd.map", {{"flexible_start", 1}, {"immediate_start", 1}, {"last_showFlex", 1e6}});
    play.step();
    EXPECT_FALSE(global().music);
    EXPECT_TRUE(global().sound);
    EXPECT_EQ(global().run_count, 1);
    // Unlike a fresh install, existing settings do not gain remote_group and rate. In upd.map only
    // immediate_start is put back to 0.
    EXPECT_THAT(saved_map("setting.json").keys(),
                UnorderedElementsAre("music", "sound", "lang", "run", "item_paint_ind", "rooms_version_kitchen"));
    EXPECT_EQ(saved_map("upd.map"), (Record{{"flexible_start", 1}, {"immediate_start", 0}, {"last_showFlex", 1e6}}));
}

TEST(StartUp, TheOlderVersionsSaveBecomesAHotel) {
    Play play;
    const std::vector<std::string> rooms = room_files();
    // The ini file marks a save of the older version, whose rooms lie directly under "rooms/". The
    // start must move them under "saved/", fill the gaps with shipped rooms and then delete the
    // ini file.
    storage().write("hotel_info.ini", "[hotel]\nkeys=19\n");
    storage().write(bedroom, "my own");
    play.step();

    EXPECT_FALSE(storage().exists("hotel_info.ini"));
    EXPECT_FALSE(storage().exists(bedroom));
    for (const std::string& room : rooms) {
        EXPECT_EQ(storage().read("saved/" + room), room == bedroom ? "my own" : storage().read("default/" + room));
    }
    const Record hotel = saved_hotel();
    // The converted hotel differs from a new one: it starts with 0 coins instead of 10. Other keys
    // may exist, as only the listed ones are compared.
    for (const auto& [key, value] : Record{{"FTUE", 0},
                                           {"coin_cnt", 0},
                                           {"cur_day", 0},
                                           {"day_timer", 16200},
                                           {"room_save_renamed", 1},
                                           {"music_volume", 0.6},
                                           {"camera_mode", true}}) {
        EXPECT_EQ(hotel[key], value) << key;
    }
    for (int suite = 0; suite < room_cnt; ++suite) {
        // Three suites are open here, where a fresh install opens only suite 2. An open suite must
        // also have a pers of 0 or more, and a locked one a negative one.
        const bool is_open = suite == 0 || suite == 2 || suite == 5;
        EXPECT_EQ(hotel.record(suite_key(suite)).flag("locked"), !is_open) << suite;
        EXPECT_EQ(hotel.record(suite_key(suite)).integer("pers") >= 0, is_open) << suite;
    }
}

TEST(StartUp, OlderSettingsDropARoomOnlyIfItHidesAShippedOne) {
    const std::string kitchen = "rooms/room_kitchen_f011.json";
    // Declared before Play, so the folder is removed only after the game that reads from it has
    // gone.
    const ScratchFolder shipped;
    shipped.write(kitchen, "shipped");
    for (const auto& entry : std::filesystem::directory_iterator(usual_data_folder())) {
        const std::filesystem::path link = shipped.path() / entry.path().filename();
        // The rest of the data is linked in, so the game finds everything it usually ships with. A
        // name that already exists is skipped, which leaves the "rooms" folder made by the write
        // above in place.
        if (!exists(link)) create_symlink(entry.path(), link);
    }
    Play play({.data_dir = shipped.path()});
    storage().write(kitchen, "outdated");
    storage().write_map("setting.json", {{"run", 4}});
    // The hotel already carries room_save_renamed, so the rooms are not moved to "saved/" and only
    // the clean-up of old rooms is at work.
    play.plant_hotel({{"room_save_renamed", 1}});
    storage().write(bedroom, "my own");
    play.step();
    EXPECT_EQ(storage().read(bedroom), "my own");
    // A file in the save folder hides a shipped one with the same path. With the outdated kitchen
    // removed, the same read reaches the shipped file; the bedroom has no shipped twin there and
    // stays.
    EXPECT_EQ(storage().read(kitchen), "shipped");
    EXPECT_THAT(storage().files_in("rooms"), ElementsAre("room_bed_f011.json", "room_kitchen_f011.json"));
}

TEST(StartUp, AFailedCopyNeverCostsARoom) {
    Play play;
    storage().write_map("setting.json", {{"run", 4}});
    storage().write(bedroom, "my own");
    storage().write("rooms/room_bed_f012.json", "the next");
    // Only this one target is refused, so the second bedroom shows that a failed move does not
    // stop the ones after it.
    play.refuse_writes("saved/" + bedroom);
    play.step();
    EXPECT_TRUE(play.has_logged("could not move " + bedroom));
    // The move waits to be tried again, and the room is played meanwhile; the disk keeps it where it was.
    EXPECT_EQ(storage().read("saved/" + bedroom), "my own");
    // Reads the disk directly, since storage() would also answer from memory.
    EXPECT_EQ(read_whole_file(join_path(storage().save_folder(), bedroom)), "my own");
    EXPECT_EQ(storage().read("saved/rooms/room_bed_f012.json"), "the next");
}

TEST(StartUp, AHotelFileThatIsLostOrReplacedComesBackFromItsGoodCopy) {
    for (const bool by_a_folder : {false, true}) {
        Play play;
        play.plant_hotel({{"coin_cnt", 77}});
        play.step();
        // Saves are written on another thread, so they must have landed before the file is
        // removed; a late write could put it back and the copy would go untested.
        ASSERT_TRUE(storage().flush());
        const std::string hotel = join_path(storage().save_folder(), "hotel_data.json");
        std::filesystem::remove(hotel);
        // A folder under the file's name is a different failure from a missing file: the path
        // exists but cannot be read as a file.
        if (by_a_folder) std::filesystem::create_directory(hotel);

        play.restart();
        play.step();
        EXPECT_EQ(saved_hotel().integer("coin_cnt"), 77);
        EXPECT_FALSE(global().show_first_day_change);
    }
}

TEST(StartUp, ADiskThatRefusesSavesIsLoggedOnceAndTheGamePlaysOnFromMemory) {
    Play play;
    play.plant_hotel({{"coin_cnt", 77}});
    play.step();
    // The saves of the start go to the disk on another thread, and the hotel must be there before the disk refuses.
    ASSERT_TRUE(storage().flush());
    play.refuse_writes("hotel_data.json");
    // Twelve saves run from 78 to 89 coins and all meet the refusal, yet only one line may be
    // logged. Storage then answers 89 from memory while the disk still holds 77.
    for (int coins = 78; coins < 90; ++coins) {
        global().hotel_data.set("coin_cnt", coins);
        save_hotel_data();
        play.step();
    }
    EXPECT_EQ(std::ranges::count_if(journal()->debug,
                                    [](const std::string& line) { return contains(line, "Could not save"); }),
              1);
    EXPECT_EQ(saved_hotel().integer("coin_cnt"), 89);
    const auto on_disk = read_whole_file(join_path(storage().save_folder(), "hotel_data.json"));
    ASSERT_TRUE(on_disk);
    const auto hotel = unseal_map(*on_disk);
    ASSERT_TRUE(hotel);
    EXPECT_EQ(hotel->integer("coin_cnt"), 77);
}

TEST(StartUp, ASavedHotelIsCompletedAndKeepsWhatItHas) {
    Play play;
    // The suite is incomplete and its wish_list_done has the wrong type. That value must become a
    // list of 5 while the valid mood of -15 is kept. In the same way room_3, which is a number,
    // must become a locked suite.
    const Record guest_suite{{"locked", false}, {"pers", 3}, {"mood", -15}, {"wish_list_done", "none"}};
    play.plant_hotel({{"room_0", guest_suite}, {"room_3", 5}, {"coin_cnt", 77}, {"room_save_renamed", 1}});
    storage().write("saved/" + bedroom, "my own");
    play.step();

    const Record hotel = saved_hotel();
    EXPECT_EQ(hotel.integer("coin_cnt"), 77);
    EXPECT_EQ(hotel.integer("day_timer"), 5400);
    EXPECT_EQ(hotel.record("room_0").integer("mood"), -15);
    EXPECT_EQ(hotel.record("room_0").list("wish_list_done").size(), 5);
    EXPECT_TRUE(hotel.record("room_3").flag("locked"));
    EXPECT_EQ(global().day_time, 10800);
    EXPECT_FALSE(global().day_end || global().guest_check_in || global().show_first_day_change);
    // With a saved hotel the room in "saved/" is the player's own and is kept, whereas a fresh
    // install overwrites it.
    EXPECT_EQ(storage().read("saved/" + bedroom), "my own");

    play.restart();
    // A saved day_timer of 0 means that the day was already over, so the game must resume at its
    // end.
    play.plant_hotel({{"day_timer", 0}});
    play.step();
    EXPECT_TRUE(global().day_end);
}

TEST(StartUp, SurvivesValuesOfAnyTypeUnderEveryKey) {
    // The list covers text, a list, a record, null and numbers far beyond the range of any
    // built-in integer, which must not be converted blindly.
    for (const Value& junk : List{"text", List{1}, Record{{"a", 1}}, 1e300, -1e300, Value()}) {
        Play play;
        play.step();
        Record hotel, suite, setting;
        // The keys are taken from a game that has just started, so newly added keys are covered
        // without changing the test.
        for (const std::string& key : suite_record(2).keys()) suite.set(key, junk);
        for (const std::string& key : global().hotel_data.keys()) hotel.set(key, junk);
        for (const std::string& key : global().setting.keys()) setting.set(key, junk);
        // Puts a proper record back under room_2, so that the junk inside a suite is reached and
        // not thrown away together with the suite.
        hotel.set("room_2", suite);

        play.restart();
        storage().write_map("hotel_data.json", hotel);
        storage().write_map("setting.json", setting);
        play.step(30);
        EXPECT_TRUE(in_room(rm_menu)) << to_json(junk);
    }
}

TEST(StartUp, StockComesFromTheSaveOrElseTheFirstListToNameIt) {
    for (const System system : {System::android, System::ios}) {
        Play play({.system = system});
        play.plant_hotel({{"tablet_items_cnt", Record{{"saved", 1}}}});
        // Counts of 1 in the save and 9 in the list show that the save wins. The bare 5 is no
        // record and must be skipped.
        plant_list("planshet_data/planshet_data.json", {stock("saved", 9), stock("twice", 2), 5});
        plant_list("planshet_data/planshet_data_rewards_ios.json", {stock("reward", 3)});
        plant_list("planshet_data/planshet_data_rewards_android.json", {stock("reward", 4)});
        // This list comes after the one above, so "twice" stays 2 and not 9. The text "infinity"
        // has to become a real infinite count.
        plant_list("default/planshet_data.json", {stock("twice", 9), stock("endless", "infinity")});
        // Skins lie one level deeper, in the _data list of a group. Both systems' files are
        // planted with different counts, so reading the wrong one would show.
        plant_list("skins/all_skins_ios.json", {Record{{"_data", List{stock("skin", 5)}}}});
        plant_list("skins/all_skins_android.json", {Record{{"_data", List{stock("skin", 6)}}}});
        plant_list("default/all_skins.json", {7, Record{{"_data", List{stock("skin", 9), stock("last", 0)}}}});
        play.step();

        const bool ios = system == System::ios;
        EXPECT_EQ(global().hotel_data.record("tablet_items_cnt"), (Record{{"saved", 1},
                                                                          {"twice", 2},
                                                                          {"reward", ios ? 3 : 4},
                                                                          {"endless", INFINITY},
                                                                          {"skin", ios ? 5 : 6},
                                                                          {"last", 0}}));
    }
}

TEST(StartUp, PhonesShowTheLogoAndWaitLongerOnceAfterTheAssetCopy) {
    constexpr int logo_frames = 45;
    for (const auto& [system, first_waits] : {std::pair{System::ios, 20}, {System::android, 180}}) {
        Play play({.system = system, .online = false});
        // The second run follows a restart on the same saves: Android then waits 20 frames instead
        // of 180, while iOS waits 20 both times.
        for (const int waits : {first_waits, 20}) {
            EXPECT_EQ(frames_until(play, has_controllers), logo_frames);
            EXPECT_EQ(frames_until(play, has_left), waits);
            EXPECT_EQ(each<obj_mtPool>().count(), 1);
            EXPECT_EQ(play.count_sounds(snd_start_logo), 1);
            play.restart();
        }
    }
}

TEST(StartUp, RemoteValuesCutOnlyTheSecondWait) {
    Play play({.system = System::android, .online = false});
    frames_until(play, has_controllers);
    global().remote_init = true;
    // The first 90 frames are waited out in any case and the second wait ends on its first frame,
    // which makes 91 instead of 180.
    EXPECT_EQ(frames_until(play, has_left), 90 + 1);
}

TEST(StartUp, AndroidWaitsForALateAssetCopy) {
    Play play({.system = System::android});
    // Removes the answers already queued, so that the asset copy is reported only when the test
    // delivers it. An answer with another id must not count, and 200 steps are far more than the
    // 45 frames of the logo.
    services().take_answers();
    services().deliver({{"id", "something else"}});
    play.step(200);
    EXPECT_FALSE(has_controllers());

    // Delivered twice on purpose: a repeated answer must not create a second obj_mtPool.
    for (int i = 0; i < 2; ++i) services().deliver({{"id", "assets_copy"}});
    play.step();
    EXPECT_EQ(each<obj_mtPool>().count(), 1);
    EXPECT_TRUE(play.wait_for_room(rm_menu));
}
