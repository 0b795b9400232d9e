/*
 * Ends days, begins new ones and closes the week, working on the saved hotel data and the records
 * of the suites. next_day either passes a weekday night, in which unhappy guests leave and moods
 * sink, or starts a new week with a rating and new guests. Only then does it set the length of the
 * day, which depends on the number of guests, and hand out the morning's wishes.
 */
#include "guests/stay/days.hpp"

#include <algorithm>

#include "engine/world/instances.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/user_events.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/wishes.hpp"
#include "hotel/floor/floor_buttons.hpp"

namespace {

/// Below this a guest tips nothing and leaves.
constexpr int least_content_mood = 20;
constexpr int nightly_mood_loss = 25;
constexpr double best_rating = 5;
constexpr int morning_wishes = 3;

double hotel_rate() {
    return global().hotel_data.number("hotel_rate");
}

/// False when that leaves nobody in the hotel.
bool pass_weekday_night() {
    // Guests are judged before the nightly loss: one at 30 stays tonight, although the loss then
    // takes the mood below 20.
    guest_move_out();
    decrease_mood();
    return check_guest_exists();
}

}  // namespace

void day_end() {
    global().hotel_data.set("day_timer", 0);
    if (in_room(rm_debug_house_loading)) send_user_event(the<obj_btn_home>(), user_event::click);
    global().day_end = true;
}

void next_day() {
    Record hotel = global().hotel_data;
    const int tomorrow = hotel.integer("cur_day") + 1;
    // After the seventh day the night is skipped, so the rating in week_start sees moods that have
    // not been lowered. An emptied hotel also ends the week early.
    const bool week_goes_on = tomorrow < days_per_week && pass_weekday_night();
    hotel.set("cur_day", week_goes_on ? tomorrow : 0);
    if (!week_goes_on) week_start();

    clear_all_room_wish();
    update_day_time();
    hotel.set("day_timer", global().day_time);
    for (int i = 0; i < morning_wishes; ++i) add_room_wish();
    save_hotel_data();
}

void update_day_time() {
    global().day_time = day_time_per_guest * get_guest_cnt();
}

void week_start() {
    // The rating comes first because it needs the old guests and their moods, which the following
    // calls replace.
    add_hotel_rate();
    fill_rooms();
    fill_wish_lists();
    reset_mood();
    global().guest_check_in = true;
}

void raise_hotel_rate(double stars) {
    global().hotel_data.set("hotel_rate", std::min(best_rating, hotel_rate() + stars));
}

void add_hotel_rate() {
    for (int suite = 0; suite < room_cnt; ++suite) {
        // Three guests in perfect mood bring 0.3 stars, up to the cap. Empty suites do not count.
        if (!guest_of(suite) || !nearly(get_room_mood(suite), perfect_mood)) continue;
        raise_hotel_rate(0.1);
    }
    save_hotel_data();
}

void guest_move_out() {
    for (const int suite : open_suites()) {
        if (!guest_of(suite) || at_least(get_room_mood(suite), least_content_mood)) continue;
        // The suite goes back to having no guest and the starting mood, and its wishes are cleared
        // too.
        suite_record(suite).merge({{"pers", saved_none}, {"mood", starting_mood}});
        clear_all_room_wish(suite);
    }
    save_hotel_data();
}

void decrease_mood() {
    for (Record& suite : get_unlocked_rooms()) {
        // Takes off 25 and also caps the result at starting_mood, so 100 becomes 75 or
        // starting_mood, whichever is lower.
        suite.set("mood", std::min<double>(suite.number("mood") - nightly_mood_loss, starting_mood));
    }
    save_hotel_data();
}

void reset_mood() {
    for (Record& suite : get_unlocked_rooms()) suite.set("mood", starting_mood);
    save_hotel_data();
}

bool check_guest_exists() {
    return get_guest_cnt() > 0;
}

std::vector<GuestTip> get_day_end_info() {
    std::vector<GuestTip> tips;
    for (const int suite : open_suites()) {
        const double mood = get_room_mood(suite);
        if (const std::optional<int> guest = guest_of(suite)) tips.push_back({*guest, mood, calculate_money(mood)});
    }
    return tips;
}

int calculate_money(double mood) {
    // A mood of 60 pays 20 with no stars and 40 with five, and a mood under 20 pays nothing.
    return at_least(mood, least_content_mood) ? to_int(std::round(mood / 3 * (1 + hotel_rate() / best_rating))) : 0;
}
