/*
 * Runs the guest's queue of tasks. A table gives each action the postures in which it starts and
 * ends, and add_task uses it to put the needed turns or changes of seat before a new task. do_task
 * starts the task in front. When its animation, path or wait is over, task_end takes on the end
 * posture, raises the task's event, removes it and starts the next one, or lets the guest idle.
 */
#include "framework/sound/sound.hpp"
#include "guests/guest/guest.hpp"

namespace {

using enum Posture;

constexpr double walking_speed = 4;
constexpr double falling_speed = 40;
// As a start it asks for no posture of its own, as an end it leaves the posture as it is.
constexpr std::nullopt_t any = std::nullopt;

struct ActionRule {
    Action action;
    std::optional<Posture> start;
    std::optional<Posture> end;
    /// "" where it depends on more than the action.
    std::string_view animation;
};

// The rows stand in the order of the enum, since rule_of uses the action as an index.
constexpr ActionRule action_rules[] = {
    {Action::sit_down, standing, seated, "sitdown_front"},
    {Action::get_up, seated, standing, "getup_front"},
    {Action::turn_left, standing, turned_left, "bend_front_left_90"},
    {Action::turn_back_from_left, turned_left, standing, "bend_left_front_90"},
    {Action::turn_right, standing, turned_right, "bend_front_right_90"},
    {Action::turn_back_from_right, turned_right, standing, "bend_right_front_90"},
    {Action::walk_left, turned_left, turned_left, "move1"},
    {Action::walk_right, turned_right, turned_right, "move"},
    {Action::wait, any, any, ""},
    {Action::delight, any, any, ""},
    {Action::sadness, any, any, ""},
    {Action::land, any, standing, "down"},
    {Action::move_vertically, carried, carried, ""},
    {Action::take_item, holding, holding, "item_start"},
    {Action::carry_left, holding, holding, "item_walk_left"},
    {Action::carry_right, holding, holding, "item_walk_right"},
    {Action::lose_item, standing, standing, "item_release"},
    {Action::put_item_down, holding, standing, "item_end"},
    {Action::lie_down, any, lying, "down"},
    {Action::eat_from_hand, holding, standing, "act_eating2"},
    {Action::eat_from_plate, holding, holding, "act_eating"},
    {Action::drink, holding, holding, ""},
    {Action::joy, standing, standing, "act_joy"},
    {Action::land_on_seat, carried, seated, "drag_sit"},
    {Action::wave, standing, standing, "act_wave"},
};

constexpr const ActionRule& rule_of(Action action) {
    return action_rules[static_cast<int>(action)];
}

// The loop finds rows out of place, the return a table that stops short of wave.
static_assert([] {
    for (const ActionRule& rule : action_rules) {
        if (&rule_of(rule.action) != &rule) return false;
    }
    return rule_of(Action::wave).action == Action::wave;
}());

/// The postures that are reached by way of standing.
struct Passage {
    Posture posture;
    Action enter;
    Action leave;
};

constexpr Passage passages[] = {
    {seated, Action::sit_down, Action::get_up},
    {turned_left, Action::turn_left, Action::turn_back_from_left},
    {turned_right, Action::turn_right, Action::turn_back_from_right},
};

/// Turns and walks are asked for again and again while the view scrolls, and must not stutter.
bool keeps_animation_running(Action action) {
    // Relies on the enum's order: the range takes in the four turns and both walks.
    return (action >= Action::turn_left && action <= Action::walk_right) || action == Action::carry_left ||
           action == Action::carry_right;
}

}  // namespace

std::optional<Posture> task_start_state(Action action) {
    return rule_of(action).start;
}

std::optional<Posture> task_end_state(Action action) {
    return rule_of(action).end;
}

Posture obj_pers::get_end_state() const {
    Posture posture = cur_state;
    for (const Task& task : tasks) posture = task_end_state(task.action).value_or(posture);
    return posture;
}

void obj_pers::add_task(Task task, Queueing mode) {
    if (mode == Queueing::interrupt && !tasks.empty() && tasks.front().action == Action::get_up) {
        // Getting up goes on and only what follows it is dropped. Otherwise it would start over at
        // each interruption while the view scrolls.
        tasks.resize(1);
    } else if (mode != Queueing::append) {
        tasks_delete();
    }

    // Noted before the transitions are queued, as these may fill an empty queue.
    const bool starts_now = tasks.empty();
    if (mode != Queueing::replace) {
        queue_transitions_to(task.action);
    } else if (const std::optional<Posture> needed = task_start_state(task.action)) {
        // No transition is played: for walk_left the guest counts as turned_left at once.
        cur_state = *needed;
    } else {
        do_idle_anim();
    }
    tasks.push_back(task);
    if (starts_now) do_task(tasks.front());
}

void obj_pers::queue_transitions_to(Action action) {
    const Posture from = get_end_state();
    // An action without a start posture lets a seated guest sit and first brings a turned one back
    // to standing. From seated to turned_left both loops add a task: get_up, then turn_left.
    const Posture to = task_start_state(action).value_or(from == seated ? seated : standing);
    if (from == to) return;
    for (const Passage& passage : passages) {
        if (passage.posture == from) tasks.push_back({passage.leave});
    }
    for (const Passage& passage : passages) {
        if (passage.posture == to) tasks.push_back({passage.enter});
    }
}

void obj_pers::add_move(double target, Queueing mode, std::optional<int> end_event) {
    const bool is_appended = mode == Queueing::append;
    const Posture posture = is_appended ? get_end_state() : cur_state;
    if (posture == carried) {
        if (!nearly(y, target)) add_task({Action::move_vertically, target, end_event}, mode);
        return;
    }

    // An appended walk goes on from where the queue will leave the guest. At 500 with a walk to
    // 800 queued, appending 600 means leftwards, interrupting with 600 means rightwards.
    const double from = is_appended ? tar_x : x;
    if (!nearly(from, target)) {
        const Action leftwards = posture == holding ? Action::carry_left : Action::walk_left;
        const Action rightwards = posture == holding ? Action::carry_right : Action::walk_right;
        add_task({target < from ? leftwards : rightwards, target, end_event}, mode);
    }
    // Set only after add_task, since tasks_delete puts tar_x back to where the guest stands.
    tar_x = target;
}

// Takes a copy, because eating and drinking append to the queue meanwhile and may move its
// elements.
void obj_pers::do_task(Task task) {
    const std::string_view animation = rule_of(task.action).animation;
    const bool goes_on = keeps_animation_running(task.action) && skeleton().is_playing(animation);
    if (!goes_on) skeleton().play(animation);

    switch (task.action) {
    case Action::walk_left:
    case Action::walk_right:
        if (!goes_on) play_footsteps();
        [[fallthrough]];
    case Action::carry_left:
    case Action::carry_right: return start_move({task.amount, y}, walking_speed);
    case Action::move_vertically: return start_move({x, task.amount}, falling_speed);
    case Action::wait: return start_wait(to_int(task.amount));
    case Action::delight:
    case Action::sadness: return show_feeling(task.action);
    case Action::joy: return say(snd_character_happy_woman, snd_character_happy_man);
    case Action::eat_from_hand: return eat_from_hand();
    case Action::eat_from_plate: return eat_from_plate();
    case Action::drink: return drink();
    // Counts from the start of the animation and not from its end, so items are refused and
    // keep_within holds off at once.
    case Action::lie_down: cur_state = lying; return;
    case Action::put_item_down:
        // Its hands are empty from now on, also if a walk cuts the animation short.
        cur_state = standing;
        return drop_item();
    default: return;
    }
}

void obj_pers::start_move(Vec2 to, double speed) {
    follow_path({{position()}, {to}}, speed);
}

void obj_pers::start_wait(int frames) {
    // Zero or less still waits one frame.
    alarm[wait_alarm] = frames < 1 ? 1 : frames;
    const auto keep_or_play = [&](std::string_view idle) {
        if (!skeleton().is_playing(idle)) skeleton().play(idle);
    };
    if (cur_state == seated) keep_or_play("idle_sit_01");
    if (cur_state == standing && !skeleton().is_playing("idle_1") && !skeleton().is_playing("idle_2")) {
        keep_or_play("idle_01");
    }
}

void obj_pers::show_feeling(Action feeling) {
    // Other postures have no animation for a feeling, so the next task follows at once.
    if (cur_state != standing && cur_state != seated) return task_end();
    if (feeling == Action::sadness) {
        skeleton().play(cur_state == seated ? "act_sit_sadness" : "act_sadness");
        say(snd_character_sigh_woman, snd_character_sigh_man);
    } else {
        skeleton().play(cur_state == seated ? "act_sit_delight" : "act_delight");
        if (is_woman()) snd(snd_character_delights);
    }
}

void obj_pers::task_end() {
    if (!tasks.empty()) {
        const Task ended = tasks.front();
        cur_state = task_end_state(ended.action).value_or(cur_state);
        // Raised while the task is still in front, so one that the event appended would wait and
        // be started below.
        if (ended.end_event) on_user_event(*ended.end_event);
        tasks.erase(tasks.begin());
    }
    if (tasks.empty()) {
        do_idle_anim();
    } else {
        do_task(tasks.front());
    }
}

void obj_pers::tasks_delete() {
    if (tasks.empty()) return;
    // The food was used up when this task began, so the hands are empty and the posture can no
    // longer be holding.
    if (tasks.front().action == Action::eat_from_hand) cur_state = standing;
    tasks.clear();
    abort_path();
    tar_x = x;
    // An alarm left running would end whichever task came next.
    alarm[wait_alarm] = Alarm::off;
    clear_meal();
}
