/*
 * Checks that the hotel outlasts power cuts and disk mishaps. A trial of the first kind plays
 * random touches in a process that is killed, then starts the game again on the saves that are
 * left. A trial of the second kind plays one fixed visit in which a chosen file operation fails or
 * the disk is full from then on. A run on a sound disk first counts the operations to choose from.
 */
#include <fmt/core.h>

#include <algorithm>
#include <csignal>

#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/text_files.hpp"
#include "stress/proofs.hpp"
#include "stress/toddler.hpp"
#include "stress/watched_disk.hpp"

namespace fs = std::filesystem;

namespace {

void ensure_hotel_survived(const Trial& trial) {
    // This and the next line must come before the game starts, since it may write files of its
    // own.
    ensure_files_are_whole(trial);
    // A cut can come before the hotel was first saved, and then there is nothing to lose.
    const bool was_saved = fs::exists(saves_of(trial) / "hotel_data.json");
    RecordedGame game(trial);
    // Kept from before the menu is reached, to be held against the coins the game has loaded by
    // then.
    const std::optional<Record> saved = storage().read_map("hotel_data.json");
    ensure(saved || !was_saved, "The hotel was lost");
    ensure(game.wait_until([] { return in_room(rm_menu); }, seconds(30)), "The game does not start again");
    for (const std::string& room : storage().files_in("default/rooms")) {
        ensure(!get_prefab_data("saved/rooms/" + room).list("items").empty(), "A room was lost: " + room);
    }
    ensure(!saved || saved->number("coin_cnt") == global().hotel_data.number("coin_cnt"), "The coins were lost");
    ensure_touches_lead_on(game);
}

/// Most cuts come in the middle of a save, since those are the moments that matter; the rest between two frames.
Record cut_power_in_play(const Trial& trial) {
    const int signal = signal_that_ends([&] {
        Random chance(trial.number);
        const auto disk = std::make_shared<WatchedDisk>(trial, Mishap::power_cut, chance.integer(1, 1200));
        RecordedGame game(trial, {.disk = disk});
        // Every fourth trial plays from a first start, without a planted hotel.
        if (trial.number % 4 != 0) plant_rich_hotel(game);
        Toddler(game, trial.number).play(chance.integer(1, 6000));
        storage().flush();
        // Reached when the play ends before the operation drawn for the cut; the process then dies
        // with its saves flushed.
        disk->cut_power();
    });
    ensure(signal == SIGKILL, "The game ended before the power did");
    const auto is_draft = [](const fs::path& file) { return file.extension() == unfinished_suffix; };
    // Must be looked up before the game starts again on the same folder.
    const bool was_saving = std::any_of(fs::recursive_directory_iterator(saves_of(trial)), {}, is_draft);
    ensure_hotel_survived(trial);
    return {{"kills", 1}, {"with a file half written", was_saving ? 1 : 0}};
}

/// A first start and a visit that saves every sort of file. Gives the numbers of file operations, in all and on logs.
std::pair<int, int> play_with_mishap(Trial trial, Mishap mishap, int operation) {
    // With one seed, and every save awaited, the operations are the same in each trial up to the mishap.
    trial.number = 3;
    {
        // The hotel is planted without the mishap, in a block of its own, so this game is gone
        // before the next opens the same saves and its operations are not counted.
        RecordedGame planter(trial);
        plant_rich_hotel(planter);
    }
    const auto disk = std::make_shared<WatchedDisk>(trial, mishap, operation);
    RecordedGame game(trial, {.disk = disk});
    game.watch = [] { storage().flush(); };
    Random chance;
    ensure(enter_suite(game, 2), "The suite cannot be entered");
    // The braces run the errands from left to right, and all three run even if one fails, which
    // joining them with && would prevent.
    const bool has_done_all[]{move_something(game, chance), paint_something(game, chance),
                              wash_something(game, chance)};
    // A mishap may spoil an errand, but on a sound disk all must succeed, or the count would miss
    // the operations of some files.
    ensure(mishap != Mishap::none || std::ranges::count(has_done_all, false) == 0, "The visit left something out");
    ensure(find_the_menu(game), "The suite cannot be left");
    return {disk->operations(), disk->log_operations()};
}

}  // namespace

void prove_against_power_cuts(Trials& trials, Length length) {
    trials.run("power-cuts", length == Length::full ? 200 : 4, cut_power_in_play);
    // Asking for the power cuts therefore runs the kills after moves as well.
    prove_against_kills_after_moves(trials, length);

    const auto count_operations = [](const Trial& trial) {
        const auto [operations, on_logs] = play_with_mishap(trial, Mishap::none, 0);
        return Record{{"operations", operations}, {"on logs", on_logs}};
    };
    const Record counted = trials.prepare("sound-disk", count_operations);
    const int operations = counted.integer("operations");
    fmt::print("sound-disk: {} file operations, {} of them on logs\n", operations, counted.integer("on logs"));
    // In brief, 42 operations give a stride of 10 and four trials, at operations 1, 11, 21 and 31.
    // At full length each operation has its turn.
    const int stride = length == Length::full ? 1 : operations / 4;
    for (const auto& [name, mishap] :
         {std::pair("failing-disk", Mishap::one_failure), {"full-disk", Mishap::full_disk}}) {
        trials.run(name, operations / stride, [&, mishap = mishap](const Trial& trial) {
            play_with_mishap(trial, mishap, (trial.number - 1) * stride + 1);
            ensure_hotel_survived(trial);
            return Record();
        });
    }
}
