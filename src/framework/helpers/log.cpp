/*
 * Turns values into text for the debug log, joined or line by line, and copies the latter to the
 * analytics crash log.
 */
#include "framework/helpers/log.hpp"

#include "engine/core/log.hpp"
#include "engine/services/services.hpp"

void log_as_one_line(const List& values) {
    std::string line;
    for (const Value& value : values) line += (line.empty() ? "" : " ") + to_text(value);
    log_debug(line);
}

void log_for_crash_report(const List& values) {
    for (const Value& value : values) {
        log_debug(to_text(value));
        services().analytics->add_to_crash_log(to_text(value));
    }
}
