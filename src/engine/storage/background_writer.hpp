#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// Writes files one after another on a thread of its own, so that a slow disk never holds up a frame.
/// Whatever was added is written before it is destroyed.
class BackgroundWriter {
public:
    using Write = std::function<bool(const std::string& path, const std::string& bytes)>;

    explicit BackgroundWriter(Write write);
    ~BackgroundWriter();

    /// Replaces what still waits for the same path.
    void add(std::string path, std::string bytes);
    /// The newest bytes for the path that may not be on the disk yet.
    std::optional<std::string> unwritten(const std::string& path) const;
    std::vector<std::string> unwritten_paths() const;
    void wait() const;
    /// The paths that could not be written since the last call.
    std::vector<std::string> take_failures();

private:
    struct Job {
        std::string path;
        std::string bytes;
    };

    void work();

    Write write_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::optional<Job> current_;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread thread_;
};
