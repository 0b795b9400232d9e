#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/saves/hotel_state.hpp"

// Who stays in the suites and how they feel, as the hotel state holds it. Changes are saved by `save_hotel_data`.

inline constexpr int guest_type_count = 10;
inline constexpr int wish_list_length = 5;
inline constexpr int tutorial_suite = 2;

/// Stored moods. Each wish-list entry that is done counts on top of them.
inline constexpr int starting_mood = 50;
inline constexpr int highest_stored_mood = 75;
inline constexpr int mood_per_list_entry = 5;
inline constexpr int perfect_mood = 100;

bool is_suite_open(int suite);
std::vector<int> open_suites();
/// The live records of the open suites.
std::vector<Record> get_unlocked_rooms(int except = -1);

/// The guest's type; none for an empty suite.
std::optional<int> guest_of(int suite);
inline std::optional<int> get_pers(int storey, int side) {
    return guest_of(suite_index(storey, side));
}
/// The types of the open suites' guests.
std::vector<int> get_all_guests();
int get_guest_cnt();
/// Gives every open suite a guest; as far as possible, one who is not staying now.
void fill_rooms();

/// The mood that is shown and judged, from 0 to `perfect_mood`.
double get_room_mood(int suite);
void add_room_mood(int suite, int hearts);

/// Draws new lists for all open suites. In the tutorial its suite gets a fixed one.
void fill_wish_lists();
void fill_wish_lists(int suite);
/// Changes the first entry for that prefab that is not marked so yet, and rewards the player for one done.
void set_wish_list_done(int suite, std::string_view prefab_path, bool done);
std::vector<std::string> get_undone_wishlish_items(int suite);

int coin_count();
/// These two neither save nor look at the balance.
void add_coins(int count);
void remove_coins(int count);
