#pragma once

#include "framework/saves/hotel_state.hpp"
#include "items/upcalls.hpp"

// The steps of the tutorial's lessons, named for what is shown. The lessons lie in guests/tutorial, but it is the thing
// under the pointing hand that moves a step on, so every subsystem from the items down needs these.

/// Every lesson starts here, and a child who backs out of one returns here.
inline constexpr int first_lesson_step = 0;

/// The two lessons on the sofa begin alike.
namespace sofa_step {
enum { tap_sofa, tablet_opening, choose_action, count };
}

namespace paint_step {
enum { pick_color = sofa_step::count, scrub, accept, hearts, count };
}

namespace skin_step {
enum { pick_skin = sofa_step::count, accept, hearts, count };
}

namespace list_step {
enum {
    guest_follows,
    tap_board,
    read_list,
    close_list,
    open_tablet,
    lift_icon,
    drop_icon,
    reopen_list,
    before_tick,
    tick,
    hearts,
    end,
    count,
};
}

namespace egg_step {
enum { guest_follows, wish, buy_hint, close_guide, open_fridge, crack_egg, switch_stove_on, serve, hearts, count };
}

/// The entries that the lessons point at.
inline constexpr int tutorial_skin_entry = 1;
inline constexpr int tutorial_decor_entry = 116;

inline bool in_lesson(Tutorial lesson) {
    return tutorial_stage() == lesson;
}

inline bool in_sofa_lesson() {
    return in_lesson(Tutorial::paint) || in_lesson(Tutorial::skin);
}

inline bool is_tutorial_at(Tutorial lesson, int step) {
    return in_lesson(lesson) && tutorial_step() == step;
}

/// The step's hint follows after the delay, in seconds.
inline void go_to_tutorial_step(int step, double hint_delay = 2) {
    set_tutorial_step(step);
    set_tutorial_hint_timer(seconds(hint_delay));
}

inline void go_to_next_tutorial_step(double hint_delay = 2) {
    go_to_tutorial_step(tutorial_step() + 1, hint_delay);
}
