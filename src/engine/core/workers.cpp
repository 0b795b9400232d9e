/*
 * Runs queued work on threads that share one mutex-guarded queue: adding work pushes it and wakes
 * a thread, and each thread takes from the front until the pool is stopping.
 */
#include "engine/core/workers.hpp"

#include <algorithm>

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    waiting_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

int Workers::threads_for(unsigned cores) {
    // One core gives 0, raised to 1; six give 3; sixteen give 8, cut to 4.
    return std::clamp(static_cast<int>(cores) / 2, 1, 4);
}

void Workers::add(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        if (threads_.size() < static_cast<size_t>(most_threads_)) {
            threads_.emplace_back([this] { serve(); });
        }
    }
    waiting_.notify_one();
}

void Workers::serve() {
    for (std::unique_lock lock(mutex_);;) {
        waiting_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}
