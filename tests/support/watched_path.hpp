#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Hears from the system whenever anything reads, changes, makes or removes a file, or a file or folder in a folder or
/// below it, by whatever path, through a symlink too. Listing a folder is reading it; asking a kind or size goes
/// unheard.
class WatchedPath {
public:
    explicit WatchedPath(const std::filesystem::path& path) : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Found before any is watched, or the search would be heard.
        std::vector<std::filesystem::path> paths{path};
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(path, error), end; entry != end;
             entry.increment(error)) {
            if (entry->is_directory(error) && !entry->is_symlink(error)) paths.push_back(entry->path());
        }
        for (const std::filesystem::path& each : paths) watch(each);
    }
    WatchedPath(const WatchedPath&) = delete;
    ~WatchedPath() { close(descriptor_); }

    /// What was done since the watch began, a line for each: "read /tmp/x/letter". A file still open may be missing.
    std::vector<std::string> touches() {
        std::array<char, 1 << 16> buffer{};
        for (ssize_t got; (got = read(descriptor_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                const std::filesystem::path& watched = paths_[event->wd];
                const std::filesystem::path place = event->len > 0 ? watched / event->name : watched;
                if (const char* deed = deed_of(event->mask))
                    touches_.push_back(std::string(deed) + " " + place.string());
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return touches_;
    }

    /// Those of `touches` that only looked.
    std::vector<std::string> reads() {
        std::vector<std::string> reads = touches();
        std::erase_if(reads, [](const std::string& touch) { return !touch.starts_with("read "); });
        return reads;
    }

private:
    static constexpr uint32_t heard = IN_ACCESS | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB |
                                      IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                      IN_MOVE_SELF;

    /// An opening is heard as its closing, which tells whether anything was written.
    static const char* deed_of(uint32_t mask) {
        if (mask & (IN_ACCESS | IN_CLOSE_NOWRITE)) return "read";
        if (mask & (IN_CREATE | IN_MOVED_TO)) return "made";
        if (mask & (IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF)) return "removed";
        return mask & IN_IGNORED ? nullptr : "changed";
    }

    void watch(const std::filesystem::path& path) {
        paths_[inotify_add_watch(descriptor_, path.c_str(), heard)] = path;
    }

    int descriptor_;
    std::map<int, std::filesystem::path> paths_;
    std::vector<std::string> touches_;
};
