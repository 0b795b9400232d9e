/*
 * Sends a debug line to the journal, if one is kept, and in verbose mode also to standard error.
 */
#include "engine/core/log.hpp"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/journal.hpp"

void log_debug(std::string_view line) {
    if (Journal* kept = journal()) kept->debug.emplace_back(line);
    if (!is_verbose()) return;
    // Made once, as spdlog refuses a second logger of the same name.
    static const auto terminal = spdlog::stderr_logger_mt("bramlecote");
    terminal->info(line);
}
