#pragma once

#include "engine/core/math.hpp"
#include "engine/storage/record.hpp"

/// Stands in saved files for nobody and nothing.
inline constexpr int saved_none = -4;

/// The number of suites.
inline constexpr int room_cnt = 6;

/// The one that a new hotel has open, and where the tutorial is played.
inline constexpr int first_suite = 2;
inline constexpr int wish_list_length = 5;

/// In frames.
inline constexpr int day_time_per_guest = seconds(180);

/// Suites 0 to 2 are the left side from the top storey down, and 3 to 5 the right side.
constexpr int suite_index(int storey, int side) {
    return 2 - storey + (side > 0 ? 3 : 0);
}
constexpr int storey_of_suite(int suite) {
    return 2 - suite % 3;
}
constexpr int side_of_suite(int suite) {
    return suite / 3 * 2 - 1;
}

/// The suite of the floor scene.
int current_suite();
std::string suite_key(int suite);
/// A suite's live map in the hotel state.
Record suite_record(int suite);
bool is_wish_list_entry_done(int suite, int entry);

/// How far the tutorial has come; saved as "FTUE".
enum class Tutorial { over, menu, fish, paint, skin, wish_list, eggs, tips, next_day };

Tutorial tutorial_stage();
void set_tutorial_stage(Tutorial stage);
inline bool tutorial_over() {
    return tutorial_stage() == Tutorial::over;
}

/// The usual way to save: nothing is kept of a tutorial that was left halfway.
void save_hotel_data();
void save_hotel_data_even_in_tutorial();

/// Saves the settings map as it stands.
void save_setting();
/// Puts the language and the music and sound switches into the settings map, and saves it.
void set_setting();
