#pragma once

#include <optional>

enum class Posture { standing, seated, turned_left, turned_right, carried, holding, lying };

enum class Action {
    sit_down,
    get_up,
    turn_left,
    turn_back_from_left,
    turn_right,
    turn_back_from_right,
    walk_left,
    walk_right,
    wait,
    delight,
    sadness,
    land,
    move_vertically,
    take_item,
    carry_left,
    carry_right,
    lose_item,
    put_item_down,
    lie_down,
    eat_from_hand,
    eat_from_plate,
    drink,
    joy,
    land_on_seat,
    wave,
};

/// One entry of the guest's queue.
struct Task {
    Action action;
    /// Where a move leads, or how many frames a wait takes.
    double amount = 0;
    /// The user event that the guest gets when the task ends.
    std::optional<int> end_event;
};

enum class Queueing {
    /// After everything else, with the turning and getting up that it needs.
    append,
    /// The same, but what was queued is dropped first.
    interrupt,
    /// At once: the guest snaps into the posture that it needs.
    replace,
};

/// None for an action that can start from any posture, or that leaves the posture alone.
std::optional<Posture> task_start_state(Action action);
std::optional<Posture> task_end_state(Action action);
