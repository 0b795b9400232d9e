#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/workers.hpp"
#include "engine/graphics/backend/backend.hpp"

/// Unpacks pictures from their files on other threads while a frame goes on, and hands each to the back end, on
/// this thread, as soon as it is done. Only what is being unpacked at the moment is held twice.
class Unpacker {
public:
    Unpacker();
    Unpacker(const Unpacker&) = delete;
    ~Unpacker();

    /// At the texture's stored size, weighted by alpha. It has no storage until it is handed over.
    void start(const std::shared_ptr<Texture>& texture);
    bool is_unpacking(const Texture& texture) const;
    /// Of those that are done.
    void hand_over(Backend& backend);
    /// Once that texture is with the back end, and any others that are done by then.
    void finish(const Texture& texture, Backend& backend);
    void finish_all(Backend& backend);

private:
    struct Job;

    void wait_for_one();

    /// Only the fields of a job are shared with the workers, and only under the lock.
    std::vector<std::shared_ptr<Job>> jobs_;
    std::mutex mutex_;
    std::condition_variable finished_;
    /// Last, so that they stop before the jobs that they work on are gone.
    Workers workers_;
};
