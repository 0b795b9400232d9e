/*
 * Checks that a move which changes two files is saved whole or not at all. In a process of its
 * own, a trial plants a hotel, prepares a move, writes down the counts allowed before and after
 * it, arms the disk as the finger lifts, and is killed around the save. The parent then reads the
 * files afresh and compares them with what was written down. The same moves are also made with one
 * disk operation failing or the disk full, after a run on a sound disk has told how many
 * operations there are.
 */
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/config.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/storage.hpp"
#include "engine/storage/transaction.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "guests/day/day_end_window.hpp"
#include "guests/stay/suites.hpp"
#include "hotel/tablet/icon.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/item/item.hpp"
#include "items/records/list_records.hpp"
#include "stress/errands.hpp"
#include "stress/proofs.hpp"
#include "stress/watched_disk.hpp"
#include "support/suite.hpp"

namespace fs = std::filesystem;

namespace {

/// Moves that change two files at once.
enum class Move { carry, into_catalogue, out_of_catalogue, buy, day_end };
// Must equal the number of values in Move, since numbers below it are cast to Move and used as
// places in move_names.
constexpr int move_count = 5;
constexpr const char* move_names[move_count] = {"carry into the next room", "drop into the catalogue",
                                                "take out of the catalogue", "buy", "day's end"};

/// The real disk, syncing, which kills the process soon after the first write that follows its arming. It leaves a
/// mark when it begins the record of a commit of several files.
class KillingDisk : public Disk {
public:
    KillingDisk(std::chrono::microseconds delay, fs::path mark) : delay_(delay), mark_(std::move(mark)) {}

    void arm() { armed_ = true; }
    /// False while it waits for a write.
    bool has_been_triggered() const { return !armed_; }

    bool write(const std::string& file, std::string_view bytes) override {
        // The temporary stream creates an empty file and closes it at once; its existence is all
        // that is looked at later.
        if (file.ends_with(fmt::format("{}{}", journal_name, unfinished_suffix))) std::ofstream{mark_};
        // The exchange lets a single write start the countdown, whatever other writes follow it.
        if (armed_.exchange(false)) {
            // The countdown runs beside the write instead of holding it up, so the kill can strike
            // in this write, in a later operation or after the last one.
            std::thread([delay = delay_] {
                std::this_thread::sleep_for(delay);
                std::raise(SIGKILL);
            }).detach();
        }
        return Disk::write(file, bytes);
    }

private:
    std::chrono::microseconds delay_;
    fs::path mark_;
    std::atomic<bool> armed_ = false;
};

constexpr const char* two_files_mark = "several files";

// An infinite stock stays infinite whatever is taken from it, so it could show neither a loss nor
// a gain.
bool is_counted(const std::string& prefab, double number) {
    return !prefab.starts_with("prefabs/interacts/food/") && number != 0 && std::isfinite(number);
}

/// Every piece in every room file and in the catalogue's stock, by prefab, and the coins, as the files hold them.
Record count_saved(Storage& files) {
    Record counts;
    const auto add = [&](const std::string& prefab, double number) {
        if (is_counted(prefab, number)) counts.set(prefab, counts.number(prefab) + number);
    };
    for (const std::string& name : files.files_in("saved/rooms", ".json")) {
        const std::optional<Value> room = files.read_json("saved/rooms/" + name);
        ensure(room && room->is_record(), "A room cannot be read: " + name);
        for (const Value& entry : room->record().list("items")) add(entry.record().text("item_path"), 1);
    }
    const std::optional<Record> hotel = files.read_map("hotel_data.json");
    ensure(hotel.has_value(), "The hotel cannot be read");
    for (const auto& [prefab, stock] : hotel->record("tablet_items_cnt")) add(prefab, stock.number());
    // The coins stand among the prefabs, so that one comparison of two records covers both.
    counts.set("coins", hotel->number("coin_cnt"));
    return counts;
}

double stock_of(const std::string& prefab) {
    return global().hotel_data.record("tablet_items_cnt").number(prefab);
}

/// Half of what is for sale is in stock, twice, and half must be bought.
Record planted_stock() {
    Record stock;
    const List entries = read_list_file("default/planshet_data.json").list("data");
    // The remainder is taken before the multiplication: entries 0, 1, 2 and 3 get a stock of 0, 2,
    // 0 and 2.
    for (int entry = 0; entry < entries.size(); ++entry)
        stock.set(entries[entry].record().text("_path"), entry % 2 * 2);
    return stock;
}

std::vector<Instance*> pieces_in_view() {
    std::vector<Instance*> pieces = touchable(Kind::of<obj_item>());
    std::erase_if(pieces, [](Instance* instance) {
        const obj_item& item = *instance->as<obj_item>();
        // The 1 stands for the piece itself, as if it already lay in the catalogue. A prefab
        // without stock thus passes with 1, while food and prefabs of infinite stock are dropped.
        return item.is_ignor_moving || !item.parent_room ||
               !is_counted(item.data.path(), stock_of(item.data.path()) + 1);
    });
    return pieces;
}

bool open_catalogue(RecordedGame& game, Random& chance) {
    const std::optional<Aim> aim = aim_at_any(touchable(Kind::named("obj_planshet_lentochka")), chance);
    if (!aim) return false;
    Finger(game, 0).perform(Gesture::tap(aim->at));
    // The tap needs these frames to take effect; without them the wait below could end before the
    // tablet has become busy.
    game.step(2);
    return game.wait_until([] { return !is_any_tablet_busy(); }, seconds(3)) && decor_tablet() &&
           decor_tablet()->is_open;
}

/// Dropped beside something in a room next to its own, it flies to a slot there.
std::optional<Gesture> carry_into_next_room(Random& chance) {
    std::vector<Instance*> pieces = pieces_in_view();
    chance.shuffle(pieces);
    for (Instance* instance : pieces) {
        const obj_item& piece = *instance->as<obj_item>();
        // Only the distance along x is held against the limit: with a room 1000 wide, anything
        // less than 1500 to either side will do, if it lies in a different room.
        const std::vector<obj_item*> beside = each<obj_item>().where([&](const obj_item& other) {
            return other.parent_room && other.parent_room != piece.parent_room &&
                   std::abs(other.x - piece.x) < 1.5 * room_size.x;
        });
        const std::optional<Vec2> at = exposed_point(piece);
        // Without a neighbour there is nowhere to carry it, and without an exposed point the
        // finger cannot take hold of it, so the next piece is tried.
        if (beside.empty() || !at) continue;
        return Gesture::hold(*at).slide(mix(*at, view().port().centre(), 0.2), 4).carry_to(*chance.pick(beside));
    }
    return std::nullopt;
}

std::optional<Gesture> drop_into_catalogue(Random& chance) {
    const std::optional<Aim> aim = aim_at_any(pieces_in_view(), chance);
    Instance* indicator = the(Kind::named("obj_planshet_return_indicator"));
    if (!aim || !indicator) return std::nullopt;
    return Gesture::hold(aim->at).slide(view().port().centre(), 4).carry_to(*indicator);
}

/// Gives what the move is to do to the counts of the files.
struct Plan {
    Gesture gesture;
    Record change;
};

/// An icon of something in stock, or one that costs coins.
std::optional<Plan> take_out_of_catalogue(Random& chance, bool to_buy) {
    std::vector<Instance*> icons = touchable(Kind::of<obj_planshet_icon>());
    // Those scrolled out of the list's window take no touches.
    const Rect list = decor_tablet()->window().grown(both(-20));
    std::erase_if(icons, [&](Instance* instance) {
        const obj_planshet_icon& icon = *instance->as<obj_planshet_icon>();
        if (!list.contains(icon.position())) return true;
        // To be bought, an icon must be out of stock, not kept as a reward, and within the coins
        // at hand.
        const bool is_for_sale = icon.count <= 0 && !icon.is_by_reward && icon.price <= coin_count();
        // For taking out, an infinite stock will not do, since the files would not show that one
        // had left it.
        return to_buy ? !is_for_sale : !(icon.count > 0 && std::isfinite(icon.count));
    });
    const std::optional<Aim> aim = aim_at_any(icons, chance);
    if (!aim) return std::nullopt;
    const obj_planshet_icon& icon = *aim->target->as<obj_planshet_icon>();
    const std::string prefab = icon.parent->sprites_struct_list[icon.ind].record().text("_path");
    // Already spends a random number, so it stands before the return for buying and is used up in
    // both cases.
    const Vec2 into_room = view().port().centre() + Vec2{chance.real(-200, 200), 0};
    // A tap buys a copy, into the stock; a hold lifts one out of it.
    if (to_buy) return Plan{Gesture::tap(aim->at), Record{{"coins", -icon.price}, {prefab, 1}}};
    // At a price of 30, 100 coins and no stock become 70 coins and a stock of 1. Lifting one out
    // changes no total, as it leaves the stock for a room file, hence the empty change below.
    Gesture gesture = Gesture::hold(aim->at);
    // Repeating the point four times keeps the finger resting on the icon before it slides off
    // into the room.
    gesture.trail.insert(gesture.trail.end(), 4, aim->at);
    return Plan{gesture.slide(into_room, 30), {}};
}

/// Every guest is paid, each tip only in memory until the press that starts the next day saves them all.
std::optional<Plan> end_the_day(RecordedGame& game) {
    // Looked up anew at each use, so that no pointer to the window is kept over the frames that
    // pass between.
    const auto window = [] { return the<obj_day_end_win>(); };
    if (!game.wait_until(window, seconds(30))) return std::nullopt;
    const auto press_at = [&] { return window_position(*the<obj_day_end_win_btn_next>()); };
    // Stops as soon as all are paid, so that the press which saves is left for the plan's gesture
    // and comes when the disk is armed. The limit of 30 keeps a window that never finishes from
    // holding up the trial.
    for (int press = 0; press < 30 && !window()->is_all_paid(); ++press) {
        Finger(game, 0).perform(Gesture::tap(press_at()));
        game.wait_until([&] { return !window()->is_busy(); }, seconds(10));
        game.step(30);
    }
    if (!window()->is_all_paid()) return std::nullopt;
    // With 140 coins in memory and 100 in the file, the change is 40, which is what the last press
    // has to save.
    const double saved_coins = count_saved(storage()).number("coins");
    return Plan{Gesture::tap(press_at()), {{"coins", coin_count() - saved_coins}}};
}

std::optional<Plan> prepare_move(RecordedGame& game, Move move, Random& chance) {
    if (move == Move::day_end) return end_the_day(game);
    // For moves that shift a piece from one file to another, so the totals over all files stay as
    // they were.
    const auto unchanged = [](std::optional<Gesture> gesture) {
        return gesture ? std::optional(Plan{std::move(*gesture), {}}) : std::nullopt;
    };
    if (move == Move::carry) return unchanged(carry_into_next_room(chance));
    if (move == Move::into_catalogue) return unchanged(drop_into_catalogue(chance));
    if (!open_catalogue(game, chance)) return std::nullopt;
    return take_out_of_catalogue(chance, move == Move::buy);
}

/// What the files may hold after the move: the counts before it, and those after it.
Record expectations_of(const Plan& plan) {
    const Record before = count_saved(storage());
    Record after = count_saved(storage());
    // Keys that the plan does not name keep their count, so a change to anything else counts as a
    // fault of the save.
    for (const auto& [key, change] : plan.change) after.set(key, after.number(key) + change.number());
    return {{"before", before}, {"after", after}};
}

/// Lifts the finger, and arms the disk for the frame that follows, in which the move is saved.
void perform_and_arm(RecordedGame& game, Gesture gesture, const std::function<void()>& arm) {
    Finger finger(game, 0);
    for (finger.begin(std::move(gesture)); finger.is_busy(); game.step()) {
        finger.advance();
        // The loop's own step comes after this, so the disk is armed between the lift and the
        // frame that deals with it. Arming earlier could spend the kill on a save that has nothing
        // to do with the move.
        if (!finger.is_busy()) arm();
    }
    game.step(30);
}

/// In the suite, with everything saved, and what the files may hold after the move written down.
Plan set_up_move(RecordedGame& game, const Trial& trial, Move move, Random& chance) {
    const bool is_day_over = move == Move::day_end;
    // At the day's end the timer starts at 0; for the other moves it is long enough to keep the
    // evening from breaking in.
    plant_rich_hotel(game, 6, {{"tablet_items_cnt", planted_stock()}, {"day_timer", is_day_over ? 0 : seconds(1000)}});
    ensure(is_day_over || enter_suite(game, first_suite), "The suite cannot be entered");
    std::optional<Plan> plan;
    // A move may be impossible for the moment, so another second is played between tries. Ten
    // failures end the trial.
    for (int tries = 0; tries < 10 && !plan; ++tries) {
        plan = prepare_move(game, move, chance);
        if (!plan) game.step(seconds(1));
    }
    ensure(plan.has_value(), fmt::format("No {} to be had", move_names[static_cast<int>(move)]));
    // The expectations are read from the files, so changes still waiting to be saved must reach
    // them first.
    storage().flush();
    // The counts go through a file because this process may be killed. The stream closes at the
    // end of the statement, so the bytes are out of the process before the move begins.
    std::ofstream(trial.folder / "expected.json") << to_json(expectations_of(*plan));
    return std::move(*plan);
}

/// In a process that dies 0 to 5 ms after the move's saves are sent.
void make_move_and_die(const Trial& trial) {
    // Seeded by the trial's number, so a trial run again by itself draws the same delay and
    // choices. Trial 7 makes move 7 % 5 = 2, out of the catalogue.
    Random chance(trial.number);
    const auto move = static_cast<Move>(trial.number % move_count);
    const auto disk = std::make_shared<KillingDisk>(std::chrono::microseconds(chance.integer(0, 5000)),
                                                    trial.folder / two_files_mark);
    RecordedGame game(trial, {.disk = disk});
    Plan plan = set_up_move(game, trial, move, chance);
    // The saves of the set-up may have left the mark too, and it is to tell of the move alone.
    fs::remove(trial.folder / two_files_mark);
    perform_and_arm(game, std::move(plan.gesture), [&] { disk->arm(); });
    storage().flush();
    // A failure here ends the process without SIGKILL, which the parent reports.
    ensure(disk->has_been_triggered(), "The move saved nothing");
    // If the saves finish before the delay runs out, the process dies here, and the parent sees
    // the same signal either way.
    std::raise(SIGKILL);
}

bool is_unfinished(const fs::path& file) {
    return file.filename() == journal_name || file.extension() == unfinished_suffix;
}

/// As the next start finds them, every file is readable, and they hold the hotel before the move or after it.
void ensure_whole_before_or_after(const Trial& trial, const fs::path& saves, bool must_be_after = false) {
    // A missing file is read as empty text, which gives no record, so a trial that died during its
    // set-up is reported as such.
    const auto expected = parse_json(read_whole_file(trial.folder / "expected.json").value_or(""));
    ensure(expected && expected->is_record(), "The move was not made");
    Storage files({.data_dir = DATA_DIR, .save_dir = saves});
    for (const auto& entry : fs::recursive_directory_iterator(saves)) {
        if (entry.path().extension() == ".json") {
            const std::string path = fs::relative(entry.path(), saves).string();
            ensure(files.read_json(path).has_value(), "Unreadable: " + path);
        }
    }
    const Record found = count_saved(files);
    const Record before = expected->record().record("before");
    const Record after = expected->record().record("after");
    for (const auto& [sort, count] : found) {
        // The larger of the two counts is the limit, as the files may rightly hold either state.
        const double most = std::max(before.number(sort), after.number(sort));
        ensure(count.number() <= most, fmt::format("Doubled: {}, {} of {}", sort, count.number(), most));
    }
    // Goes through what was meant and not what was found, since a sort that is gone altogether
    // would not turn up in found.
    for (const Record& meant : {before, after}) {
        for (const auto& [sort, count] : meant) {
            const double least = std::min(before.number(sort), after.number(sort));
            ensure(found.number(sort) >= least, fmt::format("Lost: {}, {} of {}", sort, found.number(sort), least));
        }
    }
    // The limits above let a mixture pass: if a purchase takes 100 coins to 70 but the copy is not
    // saved, both counts are within bounds, yet the files match neither state.
    ensure(found == after || (!must_be_after && found == before),
           must_be_after ? "The hotel after the move is not saved whole"
                         : "The files hold neither the hotel before the move nor after it");
}

Record kill_after_move(const Trial& trial) {
    ensure(signal_that_ends([&] { make_move_and_die(trial); }) == SIGKILL, "The game ended before it was killed");
    // Both are looked up before the saves are opened for checking, so the figures tell how the
    // kill left the folder.
    const bool was_recorded = fs::exists(saves_of(trial) / journal_name);
    const bool was_drafting =
        !was_recorded && std::any_of(fs::recursive_directory_iterator(saves_of(trial)), {}, is_unfinished);
    ensure_whole_before_or_after(trial, saves_of(trial));
    const char* move = move_names[trial.number % move_count];
    return {{"kills", 1},
            {fmt::format("after a {}", move), 1},
            {"in a commit of several files", fs::exists(trial.folder / two_files_mark) ? 1 : 0},
            {"while drafting", was_drafting ? 1 : 0},
            {"after the record", was_recorded ? 1 : 0}};
}

/// The real disk, syncing. Once armed it counts its operations, and one of them fails, or the disk is full from then
/// on until it is freed.
class MishapDisk : public Disk {
public:
    // Counting starts afresh, so operation 1 is the first after arming and the set-up does not
    // shift the numbers.
    void arm(Mishap mishap, int operation) {
        mishap_ = mishap;
        unlucky_ = operation;
        operations_ = 0;
    }
    void free() { mishap_ = Mishap::none; }
    int operations() const { return operations_; }

    // Here and below, admit() comes first, so a refused operation is counted but does not reach
    // the real disk.
    bool make_folders(const std::string& folder) override { return admit(false) && Disk::make_folders(folder); }
    bool write(const std::string& file, std::string_view bytes) override {
        return admit(true) && Disk::write(file, bytes);
    }
    bool sync(const std::string& path) override { return admit(false) && Disk::sync(path); }
    bool rename(const std::string& from, const std::string& to) override {
        return admit(false) && Disk::rename(from, to);
    }
    bool remove(const std::string& file) override { return admit(false) && Disk::remove(file); }

private:
    bool admit(bool needs_space) {
        const int operation = ++operations_;
        // With 3 as the unlucky number, a write as operation 3 or later fails, while syncs,
        // renames and removals still succeed, as they need no space.
        if (mishap_ == Mishap::full_disk) return !needs_space || operation < unlucky_;
        return mishap_ != Mishap::one_failure || operation != unlucky_;
    }

    std::atomic<Mishap> mishap_ = Mishap::none;
    std::atomic<int> unlucky_ = 0;
    std::atomic<int> operations_ = 0;
};

/// The move, with one operation of its saves failing, or the disk full from it on; then the disk is sound again.
/// Gives the number of operations.
int move_with_mishap(const Trial& trial, Move move, Mishap mishap, int operation) {
    // Seeded by the move and not by the trial, so that the operations counted on the sound disk
    // keep their numbers in the trials that follow.
    Random chance(static_cast<int>(move) + 1);
    const auto disk = std::make_shared<MishapDisk>();
    RecordedGame game(trial, {.disk = disk});
    Plan plan = set_up_move(game, trial, move, chance);
    perform_and_arm(game, std::move(plan.gesture), [&] { disk->arm(mishap, operation); });
    // The result is passed over, since with a mishap this flush may well fail.
    storage().flush();
    // Read before the second flush, which would add operations of its own.
    const int operations = disk->operations();
    ensure(operations > 0, "The move saved nothing");

    // This is what a start would find if the game ended while the disk was still failing.
    fs::copy(saves_of(trial), trial.folder / "failed", fs::copy_options::recursive);
    disk->free();
    // What could not be saved must have been kept in memory, for this flush has to bring the files
    // to the state after the move.
    ensure(storage().flush(), "The saves fail once the disk is sound again");
    fs::copy(saves_of(trial), trial.folder / "mended", fs::copy_options::recursive);
    return operations;
}

void prove_against_mishaps_in_moves(Trials& trials, Length length) {
    for (int kind = 0; kind < move_count; ++kind) {
        const auto move = static_cast<Move>(kind);
        const int operations =
            trials
                .prepare(fmt::format("moves-on-a-sound-disk/{}", kind),
                         [&](const Trial& trial) {
                             return Record{{"operations", move_with_mishap(trial, move, Mishap::none, 0)}};
                         })
                .integer("operations");
        // In brief, 12 operations give a stride of 6 and two trials, at operations 1 and 7. A
        // single operation would give a stride of 0, and the division below needs at least 1.
        const int stride = length == Length::full ? 1 : std::max(operations / 2, 1);
        for (const auto& [name, mishap] :
             {std::pair("failing-disk-in-moves", Mishap::one_failure), {"full-disk-in-moves", Mishap::full_disk}}) {
            trials.run(fmt::format("{}/{}", name, kind), operations / stride, [&, mishap = mishap](const Trial& trial) {
                move_with_mishap(trial, move, mishap, (trial.number - 1) * stride + 1);
                // Right after the mishap either state will do, but once the disk is mended only
                // the state after the move will.
                ensure_whole_before_or_after(trial, trial.folder / "failed");
                ensure_whole_before_or_after(trial, trial.folder / "mended", true);
                return Record{{"moves", 1}};
            });
        }
    }
}

}  // namespace

void prove_against_kills_after_moves(Trials& trials, Length length) {
    // Trials count from 1, so five in a row make each move once, and 2000 make each 400 times.
    trials.run("kills-after-moves", length == Length::full ? 2000 : move_count, kill_after_move);
    prove_against_mishaps_in_moves(trials, length);
}
