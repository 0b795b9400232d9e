/*
 * Builds the run's global state from storage. The settings come first, since a settings map
 * without the room version key has older room files removed, and the hotel step then moves what is
 * left of them to the player's folder. That step also fills gaps in the saved hotel, carries over
 * the older version's save, and either resumes the day or opens a new hotel. The values read out
 * of the settings are set last.
 */
#include "framework/startup/load_saves.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/language/languages.hpp"
#include "framework/saves/file_names.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/startup/catalogue_stock.hpp"
#include "framework/startup/room_copies.hpp"
#include "framework/upcalls.hpp"

namespace {

constexpr int room_patch_count = 1;

/// The older version kept only which suites were open, as the bits of a number.
struct LegacySave {
    bool exists;
    int keys;

    bool is_open(int suite) const {
        constexpr int bit_of_suite[room_cnt] = {4, 2, 0, 5, 3, 1};
        // Suite 0 is bit 4 and suite 2 is bit 0, so keys = 17 (binary 010001) opens suites 0 and 2
        // alone.
        return keys >> bit_of_suite[suite] & 1;
    }
};

constexpr std::string_view legacy_file = "hotel_info.ini";

LegacySave read_legacy_save() {
    // Without a stored number, keys is 1, which opens only the suite at index 2.
    return {storage().exists(legacy_file), storage().read_ini(legacy_file).record("hotel").integer("keys", 1)};
}

void add_missing(Record map, const Record& defaults) {
    for (const auto& [key, value] : defaults) map.set_if_absent(key, value);
}

void load_settings() {
    const Record newer_keys{{"item_paint_ind", 0}, {"rooms_version_kitchen", "1.1.0"}};
    const std::optional<Record> saved = storage().read_map(settings_file);
    // Asked before add_missing puts the key in, or an older save could not be told apart. Once the
    // settings are saved with the key, later starts skip this.
    if (saved && !saved->has("rooms_version_kitchen")) drop_legacy_room_copies();
    global().setting = saved.value_or(
        Record{{"remote_group", 0}, {"rate", 0}, {"music", 1}, {"sound", 1}, {"lang", no_language}, {"run", 0}});
    add_missing(global().setting, newer_keys);
}

/// The code becomes a part of file paths.
std::string safe_language(const std::string& code) {
    return contains(code, "/") || contains(code, "\\") || contains(code, "..") ? std::string(no_language) : code;
}

void apply_settings() {
    Globals& state = global();
    state.music = state.setting.flag("music", true);
    state.sound = state.setting.flag("sound", true);
    state.current_mod = safe_language(state.setting.text("lang", no_language));
    state.run_count = state.setting.integer("run") + 1;
    state.setting.set("run", state.run_count);
    save_setting();
}

void complete_suite(Record suite, bool is_open) {
    // The legacy bits matter only where `locked` is absent, so a suite's saved state is not
    // overridden.
    add_missing(suite, {{"locked", !is_open}, {"pers", saved_none}, {"mood", 50}});
    // Replaces a value of a wrong type too, which add_missing would keep.
    if (!suite["wish_list_names"].is_list()) suite.set("wish_list_names", List{"", "", "", "", ""});
    if (!suite["wish_list_done"].is_list()) suite.set("wish_list_done", List{false, false, false, false, false});
}

void complete_hotel(Record hotel, const LegacySave& legacy) {
    for (int suite = 0; suite < room_cnt; ++suite) {
        complete_suite(hotel.ensure_record(suite_key(suite)), legacy.is_open(suite));
    }
    add_missing(hotel, {{"coin_cnt", 10},
                        {"cur_day", 0},
                        {"day_timer", day_time_per_guest},
                        {"hotel_rate", 0},
                        {"FTUE", static_cast<int>(Tutorial::menu)},
                        {"music_volume", 0.6},
                        {"camera_mode", true}});
}

/// Players of the older version know the game already.
void open_new_hotel(Record hotel, const LegacySave& legacy) {
    if (legacy.exists) {
        set_tutorial_stage(Tutorial::over);
        // complete_hotel has already put 10 coins here, so this has to overwrite them.
        hotel.set("coin_cnt", 0);
    }
    // The night after a week's last day brings guests.
    hotel.set("cur_day", 6);
    next_day();
    global().show_first_day_change = true;
}

void load_hotel() {
    const LegacySave legacy = read_legacy_save();
    const std::optional<Record> saved = storage().read_map(hotel_file);
    // `hotel` and global().hotel_data have to share one map, since the changes below are made
    // through `hotel`.
    Record hotel = global().hotel_data = saved.value_or(Record());
    complete_hotel(hotel, legacy);
    // A day whose timer had run out when it was saved is still over. This comes after
    // complete_hotel, which fills in a missing timer.
    global().day_end = nearly(hotel.number("day_timer"), 0);

    // The marker lets the move from the older place happen once; later starts only fill gaps and
    // leave the player's rooms alone.
    if (hotel.has("room_save_renamed")) {
        make_missing_room_copies();
    } else {
        make_player_room_copies();
        hotel.set("room_save_renamed", 1);
    }
    seed_catalogue_stock(hotel.ensure_record("tablet_items_cnt"));
    // A new player's rooms are copies of the defaults, so their patches are marked as done without
    // running.
    if (saved || legacy.exists) {
        patch_rooms(room_patch_count);
    } else {
        mark_rooms_patched(room_patch_count);
    }

    if (saved) {
        update_day_time();
    } else {
        open_new_hotel(hotel, legacy);
    }
    save_hotel_data();
    // Gone in the same commit as the hotel that takes its place.
    if (legacy.exists) storage().remove_later(legacy_file);
}

void load_first_time_flags() {
    Record fresh;
    for (const char* flag :
         {"first_enter_pc", "first_enter_lang", "first_press_lang", "first_success_lang", "first_enter_menu",
          "first_action_menu", "first_spent_menu", "first_no_inet", "first_auto"}) {
        fresh.set(flag, false);
    }
    global().metrica = storage().read_map("metrica.json").value_or(fresh);
    storage().write_map("metrica.json", global().metrica);
}

void load_update_record() {
    global().updMap = storage().read_map(update_file).value_or(new_update_record());
    global().updMap.set("immediate_start", 0);
    storage().write_map(update_file, global().updMap);
}

}  // namespace

Record new_update_record() {
    const DateTime long_ago = DateTime::of({2001, 6, 12, 10, 49, 15});
    return {{"flexible_start", 0}, {"immediate_start", 0}, {"last_showFlex", long_ago.days}};
}

void get_setting() {
    load_settings();
    load_hotel();
    load_first_time_flags();
    load_update_record();
    apply_settings();
}
