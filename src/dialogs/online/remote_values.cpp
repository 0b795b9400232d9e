/*
 * Keeps one remote value that decides whether the first launch may show interstitials. It is read
 * one step after creation, when the default can already serve, and again after each successful
 * fetch. If fetches fail and none succeeds in time, the value in use is reported as a default.
 */
#include "dialogs/online/remote_values.hpp"

#include "engine/core/system.hpp"
#include "engine/core/text.hpp"
#include "engine/services/services.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/upcalls.hpp"

namespace {

constexpr std::string_view key = "no_ads_first_session_test";
constexpr double without_ads = 1;
constexpr double with_ads = 2;

constexpr int read_alarm = 0;
constexpr int give_up_alarm = 1;
/// From a failed fetch until the default is reported as the value in use.
constexpr int counter_fetch = seconds(100);

bool is_first_launch() {
    return global().run_count == 1;
}

}  // namespace

void obj_remote_vars::on_create() {
    persistent = true;
    // The service takes the key and its default as one text, joined by a semicolon.
    services().remote_values->start(std::string(key) + ";" + number_text(without_ads), false);
    alarm[read_alarm] = 1;
}

void obj_remote_vars::on_service_answer(const Record& answer) {
    if (answer.empty()) return sd("async_load not exists");
    if (answer.text("id") != RemoteValues::answer_id) return sd("fbremote3-------");
    if (answer.number("fetch") != 0) {
        // The read itself happens in on_alarm on the next step, by the same path as the first
        // read.
        alarm[read_alarm] = 1;
        global().remote_init = true;
        return;
    }
    sd("remote_well_type error");
    // Only the first failure starts the wait. Later ones do not extend it, and a fetch that
    // succeeds meanwhile sets remote_init, which silences the report.
    if (!start_fetch_counter) alarm[give_up_alarm] = counter_fetch;
    start_fetch_counter = true;
}

void obj_remote_vars::on_alarm(int index) {
    if (index == read_alarm) {
        read_value();
        set_setting();
    } else if (!global().remote_init) {
        report_default();
    }
}

void obj_remote_vars::read_value() {
    const std::optional<double> value = services().remote_values->number(key);
    if (!value) return;
    if (current_system() == System::ios) send_event("Received_remote", key, *value);
    if (is_first_launch()) send_event("Received_remote", "first_launch", key, *value);
    sd(key, "=", *value);

    value_ = value;
    // 2 allows the ads and 1 forbids them. Any other number leaves the flag as it was, though
    // value_ still keeps it for the report.
    if (*value == without_ads || *value == with_ads) ad_first_ses = *value == with_ads;
}

void obj_remote_vars::report_default() const {
    if (!value_) return;
    const std::string in_use = "default_" + number_text(*value_);
    send_event("Received_remote", key, in_use);
    if (is_first_launch()) send_event("Received_remote_first_launch", key, in_use);
}
