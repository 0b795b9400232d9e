#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads for work that touches nothing of the engine, taken in the order that it is given. They start with
/// the first work. Whatever has not begun when the pool goes is dropped, and it waits for the rest.
class Workers {
public:
    explicit Workers(int most_threads) : most_threads_(most_threads) {}
    Workers(const Workers&) = delete;
    ~Workers();

    void add(std::function<void()> work);

    /// As many as suit a machine with that many cores, leaving the rest to the frame and the driver.
    static int threads_for(unsigned cores);

private:
    void serve();

    int most_threads_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
