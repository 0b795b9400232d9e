/*
 * Reads and writes the hotel state and settings held in the globals, and saves them to storage.
 * Setters change the map in memory only; a separate save call writes it out.
 */
#include "framework/saves/hotel_state.hpp"

#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/saves/file_names.hpp"

int current_suite() {
    return suite_index(global().floor_n, global().floor_dir);
}

std::string suite_key(int suite) {
    return "room_" + std::to_string(suite);
}

Record suite_record(int suite) {
    return global().hotel_data.record(suite_key(suite));
}

// The entry is used as an index unchecked, so keep it from 0 to wish_list_length - 1.
bool is_wish_list_entry_done(int suite, int entry) {
    return suite_record(suite).list("wish_list_done")[entry].flag();
}

Tutorial tutorial_stage() {
    return static_cast<Tutorial>(global().hotel_data.integer("FTUE"));
}

void set_tutorial_stage(Tutorial stage) {
    global().hotel_data.set("FTUE", static_cast<int>(stage));
}

// To save the tutorial's end this way, set the stage to over first.
void save_hotel_data() {
    if (tutorial_over()) save_hotel_data_even_in_tutorial();
}

void save_hotel_data_even_in_tutorial() {
    storage().write_map(hotel_file, global().hotel_data);
}

void save_setting() {
    storage().write_map(settings_file, global().setting);
}

void set_setting() {
    Globals& state = global();
    // Merging replaces these three keys and leaves the other settings as they are.
    state.setting.merge({{"lang", state.current_mod}, {"music", int{state.music}}, {"sound", int{state.sound}}});
    save_setting();
}
