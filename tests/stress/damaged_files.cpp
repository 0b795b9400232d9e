#include <set>

#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "engine/storage/transaction.hpp"
#include "framework/saves/hotel_state.hpp"
#include "hotel/rooms/house_controller.hpp"
#include "stress/damage.hpp"
#include "stress/proofs.hpp"
#include "stress/toddler.hpp"
#include "stress/watched_disk.hpp"
#include "support/suite.hpp"
#include "support/watched_path.hpp"

namespace fs = std::filesystem;

namespace {

/// Many files are damaged at a time, since it is starting the game that takes the time.
constexpr int files_per_trial = 25;

/// A sort's share of the damage. One file of a small sort can keep the game from all the others.
constexpr std::pair<const char*, double> shares[]{{"hotel", 0.04}, {"saves", 0.05},    {"lists", 0.04},
                                                  {"rooms", 0.06}, {"pictures", 0.06}, {"skeletons", 0.25},
                                                  {"prefabs", 0.5}};

const char* choose_sort(Random& chance) {
    while (true) {
        const auto [sort, share] = chance.pick(shares);
        if (chance.chance(share)) return sort;
    }
}

List listed(const std::set<std::string>& paths) {
    List list;
    for (const std::string& path : paths) list.push_back(path);
    return list;
}

std::set<std::string> paths_in(const std::vector<std::string>& folders, std::string_view ending) {
    std::set<std::string> paths;
    for (const std::string& folder : folders) {
        for (const std::string& name : storage().files_in(folder, ending)) paths.insert(join_path(folder, name));
    }
    return paths;
}

/// The files that a visit to the suite on screen reads, by sort.
Record files_in_use() {
    std::set<std::string> rooms{std::string(obj_house_controller::path)};
    for (const obj_room_controller& room : each<obj_room_controller>()) rooms.insert(plain_path(room.path_to_file));
    std::set<std::string> prefabs;
    std::set<std::string> skeletons = paths_in({"sprites/characters", "builtin"}, ".json");
    std::set<std::string> pictures = paths_in({"menu"}, "screen_2.png");
    for (const obj_item& item : each<obj_item>()) {
        prefabs.insert(item.data.path());
        if (item.skeleton()) skeletons.insert(plain_path(item.data.sprite()));
        const std::string mask = item.data.paint_info().item_painted();
        if (!mask.empty()) pictures.insert({mask, item.data.sprite()});
    }
    return {{"saves", listed(paths_in({"", "misc"}, ".json"))},
            {"hotel", List{"hotel_data.json"}},
            {"rooms", listed(rooms)},
            {"prefabs", listed(prefabs)},
            {"lists", listed(paths_in({"default", "gift_data", "room_patches"}, ".json"))},
            {"skeletons", listed(skeletons)},
            {"pictures", listed(pictures)}};
}

/// Leaves a hotel that has been lived in, and gives the files in use for each suite.
Record live_in_hotel(const Trial& trial) {
    RecordedGame game(trial);
    plant_rich_hotel(game);
    Random chance;
    Record files;
    for (int suite = 0; suite < room_cnt; ++suite) {
        ensure(enter_suite(game, suite), "The suite cannot be entered");
        paint_something(game, chance);
        files.set(suite_key(suite), files_in_use());
        ensure(find_the_menu(game), "The suite cannot be left");
    }
    return files;
}

/// The save folder hides the shipped data, so a damaged copy of any file can be planted there.
Record damage_files(const Trial& trial, const Record& files, const std::string& victim) {
    Random chance(trial.number);
    Decoys decoys{victim};
    for (const auto& [sort, paths] : files) {
        for (const Value& path : paths.list()) decoys.files.push_back(path.text());
    }
    Disk disk;
    Record figures{{"mutations", files_per_trial}};
    for (int i = 0; i < files_per_trial; ++i) {
        const char* sort = choose_sort(chance);
        const std::string path = chance.pick(files.list(sort)).text();
        const fs::path saved = saves_of(trial) / path;
        const std::string sound = read_whole_file(fs::exists(saved) ? saved : fs::path(DATA_DIR) / path).value();
        commit(disk, saved.parent_path(), {{saved.filename(), damaged(sound, decoys, chance)}}, false);
        figures.set(sort, figures.number(sort) + 1);
    }
    return figures;
}

Record play_damaged(const Trial& trial, const fs::path& sound_saves, const Record& files) {
    Random chance(trial.number);
    const int suite = trial.number / 3 % room_cnt;
    const std::string victim = trial.folder / "victim.json";
    const std::string heirloom = R"({"width": 1})";
    Disk().write(victim, heirloom);
    fs::copy(sound_saves, saves_of(trial), fs::copy_options::recursive);
    Record figures = damage_files(trial, files.record(suite_key(suite)), victim);
    WatchedPath watched_victim(victim);
    {
        // Drawing has faults of its own, but is slow.
        const bool has_pixels = trial.number % 20 == 5;
        RecordedGame game(
            trial, {.window_size = {320, 180}, .pixels = has_pixels, .disk = std::make_shared<WatchedDisk>(trial)});
        // A damaged hotel need not be playable, and then this is only a way of poking at it.
        figures.set("suites entered", enter_suite(game, suite) ? 1 : 0);
        chance.pick({paint_something, wash_something, browse_catalogue})(game, chance);
        Toddler(game, trial.number).play(150);
        game.send("key-down Backspace");
        game.step(20);
    }
    ensure(watched_victim.reads().empty(), "A file outside the game's folders was read");
    ensure(read_whole_file(victim) == heirloom, "A file outside the save folder was changed");
    return figures;
}

}  // namespace

void prove_against_damaged_files(Trials& trials, Length length) {
    const Record files = trials.prepare("lived-in", live_in_hotel);
    const fs::path sound_saves = saves_of({1, trials.folder / "lived-in/1"});
    trials.run("damaged-files", (length == Length::full ? 10'000 : 150) / files_per_trial,
               [&](const Trial& trial) { return play_damaged(trial, sound_saves, files); });
}
