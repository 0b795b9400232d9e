#pragma once

#include <string_view>

/// For developers: shown with --verbose, and kept for the driving tool. Safe to call with no game running.
void log_debug(std::string_view line);

bool is_verbose();
