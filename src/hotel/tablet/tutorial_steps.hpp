#pragma once

#include "framework/saves/hotel_state.hpp"
#include "items/upcalls.hpp"

// The steps of the three lessons that are played on a tablet, named for what the hand shows.

/// Every lesson starts here, and a child who backs out of one returns here.
inline constexpr int first_lesson_step = 0;
inline constexpr int tablet_opening_step = 1;

namespace paint_step {
inline constexpr int pick_color = 3;
inline constexpr int scrub = 4;
inline constexpr int accept = 5;
inline constexpr int hearts = 6;
}  // namespace paint_step

namespace skin_step {
inline constexpr int pick_skin = 3;
inline constexpr int accept = 4;
inline constexpr int hearts = 5;
}  // namespace skin_step

namespace decor_step {
inline constexpr int open_tablet = 4;
inline constexpr int lift_icon = 5;
inline constexpr int drop_icon = 6;
inline constexpr int hearts = 7;
}  // namespace decor_step

/// The entries that the lessons point at.
inline constexpr int tutorial_skin_entry = 1;
inline constexpr int tutorial_decor_entry = 116;

inline bool in_lesson(Tutorial lesson) {
    return tutorial_stage() == lesson;
}

/// The step's hint follows after the delay, in seconds.
inline void go_to_tutorial_step(int step, double hint_delay = 2) {
    set_tutorial_step(step);
    set_tutorial_hint_timer(seconds(hint_delay));
}
