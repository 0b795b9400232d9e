#include "engine/storage/background_writer.hpp"

#include <algorithm>
#include <utility>

BackgroundWriter::BackgroundWriter(Write write) : write_(std::move(write)), thread_([this] { work(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::add(std::string path, std::string bytes) {
    const std::lock_guard lock(mutex_);
    const auto job = std::ranges::find(waiting_, path, &Job::path);
    if (job != waiting_.end()) {
        job->bytes = std::move(bytes);
    } else {
        waiting_.push_back({std::move(path), std::move(bytes)});
    }
    changed_.notify_all();
}

std::optional<std::string> BackgroundWriter::unwritten(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto job = std::ranges::find(waiting_, path, &Job::path);
    if (job != waiting_.end()) return job->bytes;
    if (current_ && current_->path == path) return current_->bytes;
    return std::nullopt;
}

std::vector<std::string> BackgroundWriter::unwritten_paths() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    if (current_) paths.push_back(current_->path);
    for (const Job& job : waiting_) paths.push_back(job.path);
    return paths;
}

void BackgroundWriter::wait() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !current_; });
}

std::vector<std::string> BackgroundWriter::take_failures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void BackgroundWriter::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        current_ = std::move(waiting_.front());
        waiting_.pop_front();

        lock.unlock();
        const bool written = write_(current_->path, current_->bytes);
        lock.lock();

        if (!written) failures_.push_back(current_->path);
        current_.reset();
        changed_.notify_all();
    }
}
