/*
 * Reads and changes what the hotel state holds for the suites: lock, guest, stored mood and wish
 * list, along with the hotel's coins. Nothing is cached here, so a query goes back to the suite
 * records. The wish list lives in two parallel lists, paths and done marks, which share an index
 * and are written together. A suite's mood is put together on reading, from the stored number and
 * the done marks, so ticking an entry changes the mood without touching the stored value.
 */
#include "guests/stay/suites.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/random.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/sound/sound.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/stay/wish_list_items.hpp"

namespace {

constexpr int hearts_for_list_entry = 10;
constexpr int hearts_for_whole_list = 30;

std::string entry_path(int suite, int entry) {
    return suite_record(suite).list("wish_list_names")[entry].text();
}

int done_entry_count(int suite) {
    int count = 0;
    // The bool adds 1 for a done entry and 0 otherwise.
    for (int entry = 0; entry < wish_list_length; ++entry) count += is_wish_list_entry_done(suite, entry);
    return count;
}

// Replaces both lists entry by entry, so a suite that gets a new list starts with nothing done,
// even where the same path is drawn again.
void write_wish_list(int suite, const WishList& paths) {
    for (int entry = 0; entry < wish_list_length; ++entry) {
        suite_record(suite).ensure_list("wish_list_names").set(entry, paths[entry]);
        suite_record(suite).ensure_list("wish_list_done").set(entry, false);
    }
}

// Sets the count in the hotel data and plays the sound, but makes no call to `save_hotel_data`.
void change_coins(int by, Sound sound) {
    global().hotel_data.set("coin_cnt", coin_count() + by);
    snd(sound);
}

}  // namespace

bool is_suite_open(int suite) {
    return !suite_record(suite).flag("locked", true);
}

std::vector<int> open_suites() {
    std::vector<int> suites;
    for (int suite = 0; suite < room_cnt; ++suite) {
        if (is_suite_open(suite)) suites.push_back(suite);
    }
    return suites;
}

// The default `except` of -1 matches no suite, as indices start at 0, so all open suites are
// returned.
std::vector<Record> get_unlocked_rooms(int except) {
    std::vector<Record> records;
    for (const int suite : open_suites()) {
        if (suite != except) records.push_back(suite_record(suite));
    }
    return records;
}

// A stored number outside 0 to 9 counts as no guest, so callers get either nothing or a valid
// type.
std::optional<int> guest_of(int suite) {
    const int type = suite_record(suite).integer("pers", saved_none);
    return type >= 0 && type < guest_type_count ? std::optional(type) : std::nullopt;
}

// Open suites without a guest are skipped, so positions in the result are not suite indices.
std::vector<int> get_all_guests() {
    std::vector<int> guests;
    for (const int suite : open_suites()) {
        if (const std::optional<int> guest = guest_of(suite)) guests.push_back(*guest);
    }
    return guests;
}

int get_guest_cnt() {
    return static_cast<int>(get_all_guests().size());
}

// Shuffles all ten types, then moves those not staying now to the front. With three types staying,
// the first seven places hold newcomers, and an eighth open suite would get one of the three
// again. No type is handed out twice. There must be no more open suites than types, as `next` is
// not checked against the end.
void fill_rooms() {
    const std::vector<int> staying = get_all_guests();
    std::array<int, guest_type_count> types;
    std::iota(types.begin(), types.end(), 0);
    dice().shuffle(types);
    std::stable_partition(types.begin(), types.end(), [&](int type) { return !array_contains(staying, type); });

    auto next = types.begin();
    for (Record& suite : get_unlocked_rooms()) suite.set("pers", *next++);
    save_hotel_data();
}

// With 50 stored and three entries done this gives 50 + 3 * 5 = 65. The floor of 0 applies to the
// sum, not to the stored number.
double get_room_mood(int suite) {
    return std::max(0.0, suite_record(suite).number("mood") + mood_per_list_entry * done_entry_count(suite));
}

// The cap applies to the stored part alone: 70 plus 10 hearts is stored as 75, which leaves room
// for the done entries on top. A suite with no stored mood is left as it is.
void add_room_mood(int suite, int hearts) {
    Record record = suite_record(suite);
    if (record.has("mood")) record.set("mood", std::min<double>(record.number("mood") + hearts, highest_stored_mood));
    save_hotel_data();
}

void fill_wish_lists() {
    for (const int suite : open_suites()) {
        write_wish_list(suite, suite == first_suite && !tutorial_over() ? tutorial_wish_list() : random_wish_list());
    }
    save_hotel_data();
}

// A locked suite keeps its list. This overload draws at random even during the tutorial.
void fill_wish_lists(int suite) {
    if (is_suite_open(suite)) write_wish_list(suite, random_wish_list());
    save_hotel_data();
}

// Changes the first entry that has this path and is not yet in the wanted state, then returns. A
// repeated call with the same state finds nothing to change, so it moves no gauge and gives no
// hearts twice.
void set_wish_list_done(int suite, std::string_view prefab_path, bool done) {
    for (int entry = 0; entry < wish_list_length; ++entry) {
        if (entry_path(suite, entry) != prefab_path || is_wish_list_entry_done(suite, entry) == done) continue;
        suite_record(suite).ensure_list("wish_list_done").set(entry, done);
        save_hotel_data();

        for (obj_mood_scale_room& gauge : each<obj_mood_scale_room>()) {
            // Moves the gauge by the same 5 that `get_room_mood` now counts for this entry, up or
            // down.
            gauge.add_progress_mood(done ? mood_per_list_entry : -mood_per_list_entry);
        }
        obj_pers* guest = the<obj_pers>();
        if (guest && done) guest->spawn_hearts(hearts_for_list_entry);
        // Needs no check of `done`: after an entry has been cleared the count is below the full
        // length. The last tick gives 10 + 30 hearts.
        if (guest && done_entry_count(suite) == wish_list_length) guest->spawn_hearts(hearts_for_whole_list);
        return;
    }
}

std::vector<std::string> get_undone_wishlish_items(int suite) {
    std::vector<std::string> paths;
    for (int entry = 0; entry < wish_list_length; ++entry) {
        if (!is_wish_list_entry_done(suite, entry)) paths.push_back(entry_path(suite, entry));
    }
    return paths;
}

int coin_count() {
    return global().hotel_data.integer("coin_cnt");
}

void add_coins(int count) {
    change_coins(count, snd_coins_add);
}

// Takes a positive count and negates it: removing 20 from 100 leaves 80.
void remove_coins(int count) {
    change_coins(-count, snd_coins_remove);
}
