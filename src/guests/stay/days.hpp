#pragma once

#include <vector>

#include "framework/upcalls.hpp"
#include "hotel/upcalls.hpp"

// `next_day` and `update_day_time` are among the framework's upcalls, and `day_end` among the hotel's.

inline constexpr int days_per_week = 7;

/// Rates the week that has ended, and brings new guests with new lists.
void week_start();
/// Up to the best rating. It does not save.
void raise_hotel_rate(double stars);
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
