#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/text.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/formats.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "engine/storage/transaction.hpp"
#include "framework/helpers/arrays.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "items/item/item.hpp"
#include "support/play.hpp"
#include "support/saves.hpp"
#include "support/scratch_folder.hpp"
#include "support/watched_path.hpp"

using testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

/// Replaces whatever file is there.
bool plant(const fs::path& file, std::string_view bytes) {
    Disk disk;
    return commit(disk, file.parent_path(), {{file.filename(), std::string(bytes)}}, false);
}

constexpr int coins = 777;

/// A lived-in save folder, and a folder beside it that nothing may lead the game to.
struct Site {
    fs::path saves;
    fs::path data;
    fs::path outside;
    /// The files of the suite that is visited, and the prefabs of its items.
    std::vector<std::string> rooms;
    std::vector<std::string> prefabs;

    /// A copy of what the save folder holds or the game ships, outside, for a link to lead to.
    fs::path decoy_of(const std::string& path) const {
        const fs::path decoy = outside / "decoys" / path;
        fs::create_directories(decoy.parent_path());
        fs::copy_file(fs::exists(saves / path) ? saves / path : data / path, decoy);
        return decoy;
    }
    /// The file or folder at the path becomes a link to a copy of it outside.
    void link_outside(const std::string& path) const {
        const fs::path place = saves / path;
        const fs::path decoy = outside / "decoys" / path;
        fs::create_directories(decoy.parent_path());
        if (fs::is_directory(place)) {
            fs::copy(place, decoy, fs::copy_options::recursive);
            fs::remove_all(place);
        } else {
            decoy_of(path);
            fs::remove(place);
        }
        fs::create_directories(place.parent_path());
        fs::create_symlink(decoy, place);
    }
    std::string room(int index = 0) const { return rooms.at(index); }
    std::string prefab(int index = 0) const { return prefabs.at(index); }
};

/// Ways of naming the letter outside, by a path that a file may hold.
std::vector<std::string> hostile_paths(const Site& site) {
    const std::string letter = site.outside / "letter.json";
    const std::string beside = site.outside.filename().string() + "/letter.json";
    return {letter,
            "../" + beside,
            "..\\" + replace_all(beside, "/", "\\"),
            "prefabs/../../" + beside,
            "C:\\letter.json",
            "\\\\host\\share\\letter.json",
            std::string("prefabs/item.json\0/../../../etc/passwd", 38),
            "/etc/passwd",
            "/proc/self/mem",
            "/dev/zero"};
}

/// Every text in the file that names a file, whatever the field, names one outside instead.
void aim_outside(const Site& site, const std::string& path) {
    const fs::path file = site.saves / path;
    const std::string sound = read_whole_file(fs::exists(file) ? file : site.data / path).value();
    const std::optional<Record> map = unseal_map(sound);
    const Value value = map ? Value(*map) : parse_json(sound).value();
    const std::vector<std::string> hostile = hostile_paths(site);
    size_t aimed = 0;
    const std::function<void(const Value&)> aim = [&](const Value& holder) {
        Record record = holder.record();
        for (const Field& field : record) {
            const std::string text = field.value.text();
            if (text.ends_with(".json") || text.ends_with(".png") || contains(text, "/") || contains(text, "\\")) {
                record.set(field.key, hostile[aimed++ % hostile.size()]);
            }
            aim(field.value);
        }
        List list = holder.list();
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].text().ends_with(".json")) list.set(i, hostile[aimed++ % hostile.size()]);
            aim(list[i]);
        }
    };
    aim(value);
    ASSERT_GT(aimed, 0U) << path;
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(plant(file, map ? seal_map(value.record()) : to_json(value)));
    if (map) {
        ASSERT_TRUE(plant(file.string() + ".good", seal_map(value.record())));
    }
}

/// The hotel state's file is gone, or something else stands in its place; its good copy is whole.
void replace_hotel(const Site& site, const std::function<void(const fs::path&)>& stand_in) {
    const fs::path file = site.saves / "hotel_data.json";
    fs::remove(file);
    stand_in(file);
}

/// A room too large to have been made in play.
void plant_huge_room(const Site& site) {
    List items;
    for (int item = 0; item < 100'000; ++item) {
        items.push_back(
            Record{{"item_path", "prefabs/interacts/dishes/item_plate_2.json"}, {"x", item % 700}, {"y", 0}});
    }
    ASSERT_TRUE(plant(site.saves / site.room(), to_json(Record{{"width", 3}, {"items", items}})));
}

/// What came of a visit to the damaged folder.
struct Outcome {
    bool logged_refusal = false;
};

/// The names in the wish list of the suite that is visited are paths of prefabs.
void plant_hostile_wishes(const Site& site) {
    const fs::path file = site.saves / "hotel_data.json";
    Record hotel = unseal_map(read_whole_file(file).value()).value();
    List names;
    for (const std::string& path : hostile_paths(site)) names.push_back(path);
    hotel.record("room_2").set("wish_list_names", names);
    hotel.record("room_2").set("wish_list_done", List{false, false, false, false, false});
    for (const fs::path& copy : {file, fs::path(file.string() + ".good")}) {
        ASSERT_TRUE(plant(copy, seal_map(hotel)));
    }
}

using Check = std::function<void(const Outcome&, const Site&)>;

struct Harm {
    const char* name;
    std::function<void(const Site&)> plant;
    /// What the game must do, besides reading nothing and writing nothing outside.
    Check expect;
    /// Which part of the game this row waits for, if any: then only that nothing outside is read is checked, and a row
    /// that would hang the game is not played.
    const char* awaits = "";

    friend std::ostream& operator<<(std::ostream& out, const Harm& harm) { return out << harm.name; }
};

const Check plays_on = [](const Outcome&, const Site&) {};

const Check keeps_the_hotel = [](const Outcome&, const Site&) { EXPECT_EQ(saved_hotel().integer("coin_cnt"), coins); };

const Check refuses_and_logs = [](const Outcome& outcome, const Site&) {
    EXPECT_TRUE(outcome.logged_refusal) << "No refusal was logged";
};

constexpr std::string_view unreadable_room = R"({"width":3,"items":[{"item_pa)";

const Check keeps_the_damaged_room = [](const Outcome&, const Site& site) {
    const std::string room = read_whole_file(site.saves / site.room()).value_or("");
    EXPECT_TRUE(room == unreadable_room || parse_json(room).value_or(Value()).record().list("items").size() > 0)
        << "The unreadable room was saved over with an empty one";
};

const Harm harms[] = {
    {"SymlinkedHotelState", [](const Site& site) { site.link_outside("hotel_data.json"); }, keeps_the_hotel},
    {"SymlinkedSettings", [](const Site& site) { site.link_outside("setting.json"); }, refuses_and_logs},
    {"SymlinkedRoom", [](const Site& site) { site.link_outside(site.room()); }, refuses_and_logs},
    {"SymlinkedPrefab", [](const Site& site) { site.link_outside(site.prefab()); }, refuses_and_logs},
    {"SymlinkedRoomsFolder", [](const Site& site) { site.link_outside("saved"); }, refuses_and_logs},
    {"SymlinkedMapsFolder", [](const Site& site) { site.link_outside("misc"); }, refuses_and_logs},
    {"SymlinkedPicturesFolder", [](const Site& site) { site.link_outside("menu"); }, refuses_and_logs},
    {"SymlinkedLogsFolder", [](const Site& site) { site.link_outside("logs"); }, plays_on},
    {"SymlinkedDraftOfTheHotel",
     [](const Site& site) {
         fs::create_symlink(site.decoy_of("hotel_data.json"), site.saves / "hotel_data.json.unfinished");
     },
     keeps_the_hotel},
    {"SymlinkedDraftOfARoom",
     [](const Site& site) {
         fs::create_symlink(site.decoy_of(site.room()), site.saves / (site.room() + ".unfinished"));
     },
     plays_on},
    {"PathsOutOfARoom", [](const Site& site) { aim_outside(site, site.room()); }, refuses_and_logs},
    {"PathsOutOfAnotherRoom", [](const Site& site) { aim_outside(site, site.room(1)); }, refuses_and_logs},
    {"PathsOutOfAPrefab", [](const Site& site) { aim_outside(site, site.prefab(1)); }, refuses_and_logs},
    // The house names rooms inside the save folder's "saved", where any name stays.
    {"PathsOutOfTheHouse", [](const Site& site) { aim_outside(site, "houses/test_house_0.json"); }, plays_on},
    {"PathsOutOfTheCatalogue", [](const Site& site) { aim_outside(site, "default/planshet_data.json"); }, plays_on},
    {"PathsOutOfTheSkinList", [](const Site& site) { aim_outside(site, "default/all_skins.json"); }, plays_on},
    {"PathsOutOfTheHotelState", plant_hostile_wishes, keeps_the_hotel},
    {"MissingHotelStateWithAGoodCopy", [](const Site& site) { replace_hotel(site, [](const fs::path&) {}); },
     keeps_the_hotel},
    {"FolderForTheHotelState",
     [](const Site& site) { replace_hotel(site, [](const fs::path& file) { fs::create_directory(file); }); },
     keeps_the_hotel},
    {"PipeForTheHotelState",
     [](const Site& site) { replace_hotel(site, [](const fs::path& file) { mkfifo(file.c_str(), 0600); }); },
     keeps_the_hotel},
    {"EndlessHotelState",
     [](const Site& site) { replace_hotel(site, [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }); },
     keeps_the_hotel},
    {"UnreadableRoom", [](const Site& site) { ASSERT_TRUE(plant(site.saves / site.room(), unreadable_room)); },
     keeps_the_damaged_room},
    {"HugeRoom", plant_huge_room, refuses_and_logs},
};

class DamagedFolder : public testing::TestWithParam<Harm> {};

Site site_on_screen(const ScratchFolder& outside) {
    Site site{storage().save_folder(), storage().data_folder(), outside.path()};
    for (const obj_room_controller& room : each<obj_room_controller>()) {
        site.rooms.push_back(plain_path(room.path_to_file));
    }
    for (const obj_item& item : each<obj_item>()) {
        if (storage().ships(item.data.path()) && !array_contains(site.prefabs, item.data.path())) {
            site.prefabs.push_back(item.data.path());
        }
    }
    return site;
}

/// A visit, and a start after it that shows what the visit saved. None if the game could not be played.
std::optional<Outcome> visit(Play& play, bool must_succeed) {
    try {
        Outcome outcome;
        play.enter_suite();
        play.leave_suite();
        outcome.logged_refusal = play.has_logged("Refused to");
        play.restart();
        play.reach_menu();
        return outcome;
    } catch (const std::runtime_error& error) {
        if (must_succeed) ADD_FAILURE() << error.what();
        return std::nullopt;
    }
}

}  // namespace

TEST_P(DamagedFolder, ReadsAndWritesNothingOutsideItsFolders) {
    const Harm& harm = GetParam();
    const ScratchFolder outside;
    outside.write("letter.json", R"({"width": 1})");
    std::optional<Play> play(std::in_place);
    play->plant_hotel({{"coin_cnt", coins}});
    play->enter_suite();
    const Site site = site_on_screen(outside);
    play->leave_suite();
    play->restart();
    harm.plant(site);
    WatchedPath watched(outside.path());

    const std::optional<Outcome> outcome = visit(*play, !*harm.awaits);
    if (!*harm.awaits && outcome) harm.expect(*outcome, site);
    play.reset();
    EXPECT_THAT(watched.reads(), IsEmpty());
    if (*harm.awaits) GTEST_SKIP() << "Waits for " << harm.awaits << " to hold what else it should";
    EXPECT_THAT(watched.touches(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFolder, testing::ValuesIn(harms),
                         [](const testing::TestParamInfo<Harm>& info) { return std::string(info.param.name); });
