#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/saves/hotel_state.hpp"
#include "hotel/upcalls.hpp"
#include "items/upcalls.hpp"

// Who stays in the suites and how they feel, as the hotel state holds it. Changes are saved by `save_hotel_data`.
// What the items and the hotel also ask, the coins included, is declared in their upcalls.

inline constexpr int guest_type_count = 10;

/// Stored moods. Each wish-list entry that is done counts on top of them.
inline constexpr int starting_mood = 50;
inline constexpr int highest_stored_mood = 75;
inline constexpr int mood_per_list_entry = 5;
inline constexpr int perfect_mood = 100;

std::vector<int> open_suites();
/// The live records of the open suites.
std::vector<Record> get_unlocked_rooms(int except = -1);

inline std::optional<int> get_pers(int storey, int side) {
    return guest_of(suite_index(storey, side));
}
int get_guest_cnt();
/// Gives every open suite a guest; as far as possible, one who is not staying now.
void fill_rooms();

void add_room_mood(int suite, int hearts);

/// Draws new lists for all open suites. In the tutorial its suite gets a fixed one.
void fill_wish_lists();
