/*
 * Collects changes under a lock and commits them in batches on one thread. `add` merges into
 * `waiting_`; the thread moves that batch to `current_`, commits it with the lock released, and
 * puts it back if the commit fails, so a change stays findable until it is written. Every `add`
 * raises `added_`, and `taken_`, `tried_` and `committed_` record how far up that count the thread
 * has come, which is what `wait_for` compares.
 */
#include "engine/storage/background_writer.hpp"

#include <algorithm>
#include <utility>

namespace {

/// The newer change for a path replaces the older one where it stands.
void merge(Changes& older, Changes newer) {
    for (Change& change : newer) {
        const auto same = std::ranges::find(older, change.path, &Change::path);
        if (same != older.end()) {
            *same = std::move(change);
        } else {
            older.push_back(std::move(change));
        }
    }
}

}  // namespace

// `thread_` is the last member, so the others are constructed before the thread can touch them.
BackgroundWriter::BackgroundWriter(Commit commit, const std::function<void()>& start,
                                   std::chrono::milliseconds retry_after)
    : commit_(std::move(commit)), retry_after_(retry_after), thread_([this, start] {
          start();
          {
              const std::lock_guard lock(mutex_);
              started_ = true;
          }
          changed_.notify_all();
          work();
      }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Lets a batch that waits for its retry time go at once. If it fails again, the thread
        // leaves as soon as `may_begin()` says no.
        hurried_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint64_t BackgroundWriter::add(Changes changes) {
    const std::lock_guard lock(mutex_);
    merge(waiting_, std::move(changes));
    changed_.notify_all();
    return ++added_;
}

std::optional<Change> BackgroundWriter::unwritten(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    // `waiting_` comes first because its changes are newer than those being committed.
    for (const Changes* changes : {&waiting_, &current_}) {
        const auto change = std::ranges::find(*changes, path, &Change::path);
        if (change != changes->end()) return *change;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, bool>> BackgroundWriter::unwritten_paths() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, bool>> paths;
    for (const Changes* changes : {&waiting_, &current_}) {
        for (const Change& change : *changes) {
            if (std::ranges::count(paths, change.path, &std::pair<std::string, bool>::first) == 0) {
                paths.emplace_back(change.path, !change.bytes);
            }
        }
    }
    return paths;
}

bool BackgroundWriter::wait_for(std::uint64_t added) {
    std::unique_lock lock(mutex_);
    std::uint64_t awaited = added;
    // Say number 5 has failed: `tried_` is 5 and `committed_` is less. Raising `added_` to 6
    // brings no change, but puts it ahead of `taken_`, so `may_begin()` no longer looks at the
    // retry time.
    if (committed_ < added && tried_ >= added) {
        // They failed and wait for another try, which is made now.
        awaited = ++added_;
        changed_.notify_all();
    }
    // A try that was already under way when they were found failed may put them on the disk instead.
    changed_.wait(lock, [&] { return started_ && (tried_ >= awaited || committed_ >= added); });
    return committed_ >= added;
}

bool BackgroundWriter::wait() {
    std::uint64_t added = 0;
    {
        const std::lock_guard lock(mutex_);
        added = added_;
    }
    return wait_for(added);
}

BackgroundWriter::News BackgroundWriter::take_news() {
    const std::lock_guard lock(mutex_);
    return {std::exchange(news_.failures, 0), news_.failing};
}

// The caller must hold `mutex_`.
bool BackgroundWriter::may_begin() const {
    return !waiting_.empty() && (taken_ < added_ || hurried_ || std::chrono::steady_clock::now() >= retry_at_);
}

void BackgroundWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (!may_begin()) {
            if (stopping_) return;
            if (waiting_.empty()) {
                changed_.wait(lock);
            } else {
                changed_.wait_until(lock, retry_at_);
            }
            continue;
        }
        current_ = std::exchange(waiting_, {});
        // Remembered apart from `added_`, which can rise while the commit runs unlocked; those
        // later changes are not in this batch.
        const std::uint64_t taken = taken_ = added_;
        hurried_ = false;

        lock.unlock();
        const bool committed = commit_(current_);
        lock.lock();

        tried_ = taken;
        if (committed) {
            committed_ = taken;
        } else {
            // The failed batch is the older one, so whatever was added during the commit goes over
            // it.
            merge(current_, std::exchange(waiting_, {}));
            waiting_ = std::move(current_);
            retry_at_ = std::chrono::steady_clock::now() + retry_after_;
            ++news_.failures;
        }
        news_.failing = !committed;
        current_.clear();
        changed_.notify_all();
    }
}
