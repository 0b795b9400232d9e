#pragma once

#include <fstream>
#include <map>
#include <mutex>

#include "engine/storage/disk.hpp"
#include "stress/trials.hpp"

enum class Mishap { none, one_failure, full_disk, power_cut };

/// A disk for a trial's saves that meets with a mishap at one of its operations, counted from 1. It ends the process
/// if it is asked to change anything outside the saves, and keeps a record of what each file was meant to hold. Logs
/// are only added to, so a power cut may take the end of their last lines, and they are not recorded.
class WatchedDisk : public Disk {
public:
    explicit WatchedDisk(const Trial& trial, Mishap mishap = Mishap::none, int operation = 0);

    int operations() const { return operations_; }
    /// Those on the analytics and crash logs.
    int log_operations() const { return log_operations_; }
    /// Kills the process, and with it the end of every file that was not synced.
    [[noreturn]] void cut_power();

    bool make_folders(const std::string& folder) override;
    bool write(const std::string& file, std::string_view bytes) override;
    bool sync(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& file) override;
    bool append(const std::string& file, std::string_view bytes) override;

private:
    /// False if this operation is to fail.
    bool admit(const std::string& path, bool needs_space);
    void note(const std::string& file, const std::string& meant);

    std::recursive_mutex mutex_;
    std::string saves_;
    std::ofstream record_;
    Mishap mishap_;
    int unlucky_operation_;
    int operations_ = 0;
    int log_operations_ = 0;
    /// With the sizes that a power cut leaves them.
    std::map<std::string, std::uintmax_t> unsynced_;
};

/// Fails the trial unless every saved file is what it was before the last attempt to change it, or what that meant.
void ensure_files_are_whole(const Trial& trial);
