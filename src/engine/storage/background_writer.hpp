#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/transaction.hpp"

/// Commits changes on a thread of its own, so that a slow disk never holds up a frame, and every sync happens there.
///
/// Changes that wait are merged, the newest for a path winning, and committed as one. Those of a commit that fails
/// wait again, under any newer ones, and are tried again after a while: the disk keeps its last whole commit, and
/// reads go on seeing the newest bytes. Whatever waits is tried once more before it is destroyed.
class BackgroundWriter {
public:
    using Commit = std::function<bool(const Changes&)>;

    /// `start` runs first of all on the thread.
    BackgroundWriter(Commit commit, const std::function<void()>& start, std::chrono::milliseconds retry_after);
    ~BackgroundWriter();

    /// Gives a number that `wait_for` can be asked about.
    std::uint64_t add(Changes changes);
    /// The newest change for the path that may not be on the disk yet.
    std::optional<Change> unwritten(const std::string& path) const;
    /// Those of the changes that may not be on the disk yet, and whether each removes its file.
    std::vector<std::pair<std::string, bool>> unwritten_paths() const;
    /// Until the changes added up to that number have been tried, at once if some wait for another try; then whether
    /// they are on the disk.
    bool wait_for(std::uint64_t added);
    /// For everything added so far.
    bool wait();

    struct News {
        int failures = 0;
        /// The last commit failed, and its changes wait.
        bool failing = false;
    };
    /// The commits that failed since the last call.
    News take_news();

private:
    void work();
    bool may_begin() const;

    Commit commit_;
    std::chrono::milliseconds retry_after_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool started_ = false;
    Changes waiting_;
    Changes current_;
    std::uint64_t added_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t tried_ = 0;
    std::uint64_t committed_ = 0;
    /// A wish for waiting changes to be tried again now.
    bool hurried_ = false;
    std::chrono::steady_clock::time_point retry_at_;
    News news_;
    bool stopping_ = false;
    std::thread thread_;
};
