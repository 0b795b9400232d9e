/*
 * Decides when the store may offer an update, from a saved record of how many offers were closed
 * and when the last one was. Entering the menu sets an alarm, the alarm checks the record, and the
 * service's answers change it and write it to storage at once.
 */
#include "dialogs/online/update_prompt.hpp"

#include "engine/core/clock.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/file_names.hpp"
#include "framework/startup/load_saves.hpp"

namespace {

constexpr int offer_alarm = 2;
constexpr int most_closed_offers = 2;
constexpr double days_between_offers = 2;

void save_closed_offers(int count, DateTime latest) {
    global().updMap.set("flexible_start", count);
    global().updMap.set("last_showFlex", latest.days);
    storage().write_map(update_file, global().updMap);
}

}  // namespace

void UpdatePrompt::on_room_start() {
    if (in_room(rm_menu)) alarm[offer_alarm] = 10;
}

void UpdatePrompt::on_alarm(int) {
    const Record& record = global().updMap;
    // Dates are counted in days: an offer closed at 100.5 blocks the next until the clock has
    // passed 102.5.
    const bool is_due = record.number("last_showFlex") + days_between_offers < game_clock().now().days;
    if (is_due && record.integer("flexible_start") < most_closed_offers) services().updates->show_flexible_prompt();
}

void UpdatePrompt::on_service_answer(const Record& answer) {
    if (answer.text("id") != Updates::answer_id) return;
    const std::string event = answer.text("event");
    if (event == "Flexible_close") {
        save_closed_offers(global().updMap.integer("flexible_start") + 1, game_clock().now());
    }
    // This answer clears the count and puts back the date of a new record, so offers may start
    // again.
    if (event == "Last_ver") save_closed_offers(0, {new_update_record().number("last_showFlex")});
}

void obj_upd::on_create() {
    // Without a saved record a new one is used, and it is written back so that the file exists
    // from then on.
    global().updMap = storage().read_map(update_file).value_or(new_update_record());
    storage().write_map(update_file, global().updMap);
}
