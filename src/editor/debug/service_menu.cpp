/*
 * Opens a menu of debugging options after a set run of taps and a password. Taps are matched
 * against the combination, and the prompts answer later through on_service_answer, which tells
 * them apart by the ids kept when they were asked. A right password brings up the menu. An answer
 * to the menu is run and followed by the menu again, until one comes back empty or without its
 * status flag.
 */
#include "editor/debug/service_menu.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/services/services.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/upcalls.hpp"
#include "guests/stay/days.hpp"
#include "guests/stay/suites.hpp"

namespace {

/// The frames that may pass between one tap and the next.
constexpr int clear_combination_timer = 30;

constexpr std::string_view menu_string =
    "Select option:\n"
    "2 - Clear coins\n"
    "3 - Add 10000 coins\n"
    "4 - Add 1 star to hotel rate";

struct Option {
    std::string_view answer;
    std::string_view message;
    std::string_view reported_as;
    void (*apply)();
};

// Each answer must match a number in menu_string, since the two are kept in step by hand.
constexpr Option options[] = {
    {"2", "COINS ARE CLEARED", "clear_coins", [] { global().hotel_data.set("coin_cnt", 0); }},
    {"3", "COINS ARE ADDED", "add_coins", [] { add_coins(10000); }},
    {"4", "HOTEL RATE IS ADDED", "add_hotel_rate", [] { raise_hotel_rate(1); }},
};

void run_option(std::string_view answer) {
    const Option* option = std::ranges::find(options, answer, &Option::answer);
    if (option == std::end(options)) return;
    option->apply();
    save_hotel_data_even_in_tutorial();
    prompts().message_async(option->message);
    send_event("other", "debug_mode", "type_enable_function", option->reported_as);
}

std::string from_environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null, from which no string may be built.
    return value ? value : "";
}

char quarter_at(Vec2 point) {
    // Taps are numbered '1' to '4': being right of the centre adds 1 and having the larger y adds
    // 2, so both together make '4'.
    return static_cast<char>('1' + (point.x >= room_centre.x) + 2 * (point.y >= room_centre.y));
}

}  // namespace

void obj_debug_gesture_activator::on_create() {
    persistent = true;
    combination = from_environment("BRAMLECOTE_SERVICE_TAPS");
    password = from_environment("BRAMLECOTE_SERVICE_PASSWORD");
    // Both must be set: an empty combination would count as complete at each press, as 0 taps
    // match its length of 0.
    mt_global = !combination.empty() && !password.empty();
}

void obj_debug_gesture_activator::on_global_press() {
    const bool is_next =
        entered_combinations < combination.size() && combination[entered_combinations] == quarter_at(mt_mouse());
    // A wrong tap is not tried as a new first one: against "12", the taps 1, 1, 2 end at 0.
    entered_combinations = is_next ? entered_combinations + 1 : 0;
    alarm[0] = is_next ? clear_combination_timer : Alarm::off;
    if (entered_combinations != combination.size()) return;

    input_password_id = prompts().ask_secret_async("Enter password");
    send_event("other", "debug_mode", "combination_entered");
}

void obj_debug_gesture_activator::on_key_pressed(Key key) {
    if (key == Key::f10) ask_for_option();
}

void obj_debug_gesture_activator::on_service_answer(const Record& answer) {
    if (answer.text("id") != Prompts::answer_id || !answer.flag("status")) return;
    const int prompt = answer.integer("prompt");
    const std::string typed = answer.text("result");
    if (prompt == input_password_id) {
        check_password(typed);
    } else if (prompt == input_select_mode && !typed.empty()) {
        run_option(typed);
        ask_for_option();
    }
}

void obj_debug_gesture_activator::check_password(const std::string& typed) {
    if (typed == password) return ask_for_option();
    send_event("other", "debug_mode", "password_entered_failed");
}

void obj_debug_gesture_activator::ask_for_option() {
    input_select_mode = prompts().ask_text_async(menu_string);
}
