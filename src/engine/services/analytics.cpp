/*
 * Stamps play events and crash lines with the game clock's time and adds them to two logs through
 * add_line, with events also noted in the journal when there is one.
 */
#include "engine/services/analytics.hpp"

#include <fmt/core.h>

#include "engine/core/clock.hpp"
#include "engine/core/journal.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"

namespace {

constexpr std::string_view analytics_log = "analytics.log";
constexpr std::string_view crash_log = "crash.log";
constexpr std::size_t longest_line = 2000;

std::string timestamp() {
    const auto [year, month, day, hour, minute, second] = game_clock().now().parts();
    return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

/// Goes straight to the file, so that the last line before a crash is there.
void add_line(std::string_view log, std::string_view line) {
    // Each newline becomes one space, so an entry stays on one line and, after its stamp, within
    // 2000 bytes.
    const std::string text = fmt::format("{} {}\n", timestamp(), replace_all(line.substr(0, longest_line), "\n", " "));
    storage().append_to_log(join_path("logs", log), text, Analytics::largest_log);
}

}  // namespace

void Analytics::start() {
    add_line(analytics_log, "-- started --");
}

void Analytics::report(std::string_view name, std::string_view params) {
    // The journal gets the name and params whole and apart; the log gets them joined and cut to
    // length.
    if (journal()) journal()->events.push_back({std::string(name), std::string(params)});
    add_line(analytics_log, params.empty() ? std::string(name) : fmt::format("{} {}", name, params));
}

void Analytics::add_to_crash_log(std::string_view line) {
    add_line(crash_log, line);
}
