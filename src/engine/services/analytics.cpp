#include "engine/services/analytics.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "engine/core/clock.hpp"
#include "engine/core/journal.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "engine/storage/transaction.hpp"

namespace {

constexpr std::string_view analytics_log = "analytics.log";
constexpr std::string_view crash_log = "crash.log";
constexpr std::size_t longest_line = 2000;

std::string timestamp() {
    const auto [year, month, day, hour, minute, second] = game_clock().now().parts();
    return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

/// A link or anything else that stands in the way is set aside, never written through.
void clear_way(const std::string& path, mode_t type) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) != type) {
        std::rename(path.c_str(), aside_name_for(path).c_str());
    }
}

/// Goes straight to the file, so that the last line before a crash is there. A log that fails is no error.
void add_line(std::string_view log, std::string_view line) {
    const std::string folder = join_path(storage().save_folder(), "logs");
    const std::string file = join_path(folder, log);
    clear_way(folder, S_IFDIR);
    mkdir(folder.c_str(), 0755);
    clear_way(file, S_IFREG);
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && std::cmp_greater_equal(status.st_size, Analytics::largest_log)) {
        std::rename(file.c_str(), (file + ".old").c_str());
    }
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return;
    const std::string text = fmt::format("{} {}\n", timestamp(), replace_all(line.substr(0, longest_line), "\n", " "));
    [[maybe_unused]] const ssize_t written = write(descriptor, text.data(), text.size());
    close(descriptor);
}

}  // namespace

void Analytics::start() {
    add_line(analytics_log, "-- started --");
}

void Analytics::report(std::string_view name, std::string_view params) {
    if (journal()) journal()->events.push_back({std::string(name), std::string(params)});
    add_line(analytics_log, params.empty() ? std::string(name) : fmt::format("{} {}", name, params));
}

void Analytics::add_to_crash_log(std::string_view line) {
    add_line(crash_log, line);
}
