#pragma once

#include "engine/storage/record.hpp"

void log_as_one_line(const List& values);
void log_for_crash_report(const List& values);

/// One line of the debug log, with spaces between the values.
template <class... Values>
void sd(const Values&... values) {
    log_as_one_line(List{Value(values)...});
}

/// A line for each value, in the debug log and in the crash report.
template <class... Values>
void dlog(const Values&... values) {
    log_for_crash_report(List{Value(values)...});
}
