#pragma once

#include <vector>

inline constexpr int days_per_week = 7;

/// Marks the day as over and leaves the floor. The menu then shows the results, and calls `next_day`.
void day_end();
/// The night: unhappy guests leave and moods sink, or a new week starts. Then the new day's clock and wishes are set.
void next_day();
/// Sets `day_time` by the number of guests.
void update_day_time();

/// Rates the week that has ended, and brings new guests with new lists.
void week_start();
void add_hotel_rate();
void guest_move_out();
void decrease_mood();
void reset_mood();
bool check_guest_exists();

struct GuestTip {
    int pers;
    double mood;
    int money;
};

/// One for each guest, in the order of the suites.
std::vector<GuestTip> get_day_end_info();
int calculate_money(double mood);
