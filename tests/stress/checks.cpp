/*
 * Proves that the stress checks notice trouble by causing it on purpose. Each entry of the table
 * pairs one harm with the complaint it should raise; visit plays a short game, does the harm in
 * the middle and then runs the checks. A visit without harm goes first as the control.
 */
#include <unistd.h>

#include <fstream>

#include "engine/core/globals.hpp"
#include "engine/storage/storage.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "guests/stay/suites.hpp"
#include "items/spawning.hpp"
#include "stress/errands.hpp"
#include "stress/footprint.hpp"
#include "stress/inventory.hpp"
#include "stress/proofs.hpp"
#include "stress/watched_disk.hpp"
#include "support/suite.hpp"

namespace {

// The harm is a plain function pointer, so lambdas in the table cannot capture anything.
struct Sabotage {
    const char* name;
    const char* complaint;
    void (*harm)(const Trial&);
};

obj_item& toaster() {
    return find_item("item_test_toaster");
}

void forget_toaster_in_file(const Trial&) {
    // The toaster stays in the suite and is left out of the save alone, which sets this apart from
    // the plain loss.
    room_at(toaster().x).set_saved(&toaster(), false);
    toaster().save_room();
}

void tear_file(const Trial& trial) {
    storage().write("note.txt", "whole");
    // Written past the storage, so the file holds neither nothing nor the whole word. The stream
    // closes at the end of the statement, before the files are checked.
    std::ofstream(saves_of(trial) / "note.txt") << "who";
}

void leak_images(const Trial&) {
    for (int i = 0; i < 300; ++i) Surface({1, 1}).to_image({});
}

void leak_instances(const Trial&) {
    // Being persistent, they outlast a change of room.
    for (int i = 0; i < 30; ++i) instance_create<Instance>().persistent = true;
}

void leak_memory(const Trial&) {
    // Adds 32 MiB; resize fills the string with zeros, so the memory is really used.
    globals<std::string>().resize(32 << 20);
}

void hang(const Trial&) {
    note_progress(1);
    // Sleeps until a signal comes, so no progress follows the one just noted.
    pause();
}

constexpr Sabotage sabotages[]{
    {"crash", "", [](const Trial&) { std::abort(); }},
    {"hang", "hung", hang},
    {"debt", "below 0", [](const Trial&) { remove_coins(coin_count() + 1); }},
    {"doubling", "Doubled", [](const Trial&) { spawn_item(toaster().data.path(), {}); }},
    {"loss", "Lost", [](const Trial&) { toaster().destroy_now(); }},
    {"loss-on-file", "Lost", forget_toaster_in_file},
    {"dead-end", "do not lead", [](const Trial&) { create_invisible_locker(); }},
    {"torn-file", "Neither old nor new", tear_file},
    {"escape", "outside the save folder", [](const Trial& trial) { WatchedDisk(trial).remove(trial.folder / "x"); }},
    {"image-leak", "Images grew", leak_images},
    {"instance-leak", "Instances grew", leak_instances},
    {"memory-leak", "Memory grew", leak_memory},
};

/// A short visit under all the checks at once.
Record visit(const Trial& trial, void (*harm)(const Trial&)) {
    RecordedGame game(trial, {.disk = std::make_shared<WatchedDisk>(trial)});
    plant_rich_hotel(game);
    Inventory inventory;
    game.watch = [&] { inventory.check(); };
    ensure_touches_lead_on(game);
    // Taken before the suite is entered, so the growth allowed has to cover the visit itself as
    // well as any leak.
    const Footprint before = Footprint::now();
    ensure(enter_suite(game, first_suite), "The suite cannot be entered");
    harm(trial);
    ensure_touches_lead_on(game);
    ensure_no_growth(before, Footprint::now());
    ensure_files_are_whole(trial);
    return {};
}

}  // namespace

void prove_the_checks(Trials& trials, Length /*length*/) {
    // If this one failed, the failures expected below would prove nothing about the harm.
    trials.run("checks/no-harm", 1, [](const Trial& trial) { return visit(trial, [](const Trial&) {}); });
    for (const Sabotage& sabotage : sabotages) {
        trials.expect_failure(std::string("checks/") + sabotage.name, sabotage.complaint,
                              [&](const Trial& trial) { return visit(trial, sabotage.harm); });
    }
}
