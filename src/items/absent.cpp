#include "items/upcalls.hpp"

// How the game behaves while the subsystem that defines one of these is not linked in.

// Guests

[[gnu::weak]] bool is_guest_touched() {
    return false;
}

[[gnu::weak]] bool is_guest_carried() {
    return false;
}

[[gnu::weak]] bool give_item_to_guest(obj_item&) {
    return false;
}

[[gnu::weak]] void spawn_hearts_at(int, Vec2) {}

[[gnu::weak]] void change_guest_wish() {}

[[gnu::weak]] void judge_picture_wish() {}

[[gnu::weak]] void judge_skin_wish(std::string_view) {}

[[gnu::weak]] void judge_paint_wish(std::string_view, int) {}

[[gnu::weak]] int tutorial_step() {
    return -1;
}

[[gnu::weak]] void set_tutorial_step(int) {}

[[gnu::weak]] void set_tutorial_hint_timer(int) {}

[[gnu::weak]] bool is_tutorial_hint_timer_set() {
    return false;
}

[[gnu::weak]] void help_hide() {}
