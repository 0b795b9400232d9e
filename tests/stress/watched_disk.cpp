/*
 * Passes file operations on to the real disk, but counts them and makes chosen ones fail or end
 * the process. Before a saved file is changed, its present fingerprint and the intended one go
 * into a record that outlives the process. Files not yet synced are remembered with a shorter
 * size, to which a power cut trims them. Afterwards the record is read back and compared with what
 * the files hold.
 */
#include "stress/watched_disk.hpp"

#include <fmt/core.h>

#include <csignal>
#include <set>

#include "engine/core/text.hpp"
#include "stress/recorded_game.hpp"

namespace fs = std::filesystem;

namespace {

// Cannot be mistaken for a fingerprint, which is all digits.
constexpr const char* absent = "absent";

fs::path record_of(const Trial& trial) {
    return trial.folder / "changes.txt";
}

std::string fingerprint(std::string_view bytes) {
    return std::to_string(std::hash<std::string_view>()(bytes));
}

std::string fingerprint_of_file(const std::string& file) {
    const std::optional<std::string> bytes = read_whole_file(file);
    return bytes ? fingerprint(*bytes) : absent;
}

}  // namespace

WatchedDisk::WatchedDisk(const Trial& trial, Mishap mishap, int operation)
    : saves_(fs::weakly_canonical(saves_of(trial))),
      record_(record_of(trial), std::ios::app),
      mishap_(mishap),
      unlucky_operation_(operation) {}

void WatchedDisk::cut_power() {
    // The mutex is recursive because admit gets here with the lock already held.
    const std::lock_guard lock(mutex_);
    std::error_code ignored;
    // Errors are ignored, since a file on the list may have been removed since.
    for (const auto& [file, size] : unsynced_) fs::resize_file(file, size, ignored);
    std::raise(SIGKILL);
    std::abort();
}

bool WatchedDisk::admit(const std::string& path, bool needs_space) {
    std::error_code too_long;
    const std::string real = fs::weakly_canonical(path, too_long);
    // The slash keeps out a neighbour whose name merely begins with that of the save folder.
    if (!too_long && real != saves_ && !real.starts_with(saves_ + "/")) {
        fmt::print(stderr, "A change outside the save folder: {}\n", path);
        std::_Exit(EXIT_FAILURE);
    }
    // Counting starts at 1, so an unlucky operation of 0 never comes up.
    const bool is_unlucky = ++operations_ == unlucky_operation_;
    if (contains(path, "/logs/")) ++log_operations_;
    if (mishap_ == Mishap::power_cut && is_unlucky) cut_power();
    // A disk that fills at operation 5 refuses whatever needs space from then on, but still syncs,
    // renames and removes.
    if (mishap_ == Mishap::full_disk) return !needs_space || operations_ < unlucky_operation_;
    return !is_unlucky;
}

void WatchedDisk::note(const std::string& file, const std::string& meant) {
    // The path comes last because it may contain spaces, and the flush saves the line from a kill
    // that follows.
    record_ << fingerprint_of_file(file) << ' ' << meant << ' ' << file << std::endl;
}

bool WatchedDisk::make_folders(const std::string& folder) {
    const std::lock_guard lock(mutex_);
    std::error_code ignored;
    return admit(folder, !fs::exists(folder, ignored)) && Disk::make_folders(folder);
}

/// A write that fails, or is cut short, leaves half of the bytes behind.
bool WatchedDisk::write(const std::string& file, std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    // Noted before admit, which may not return. A write to an unfinished file is recorded under
    // the final name, as that is the file it is meant for.
    note(replace_all(file, unfinished_suffix, ""), fingerprint(bytes));
    const bool is_admitted = admit(file, true);
    unsynced_[file] = bytes.size() / 2;
    return Disk::write(file, is_admitted ? bytes : bytes.substr(0, bytes.size() / 2)) && is_admitted;
}

// Syncing only takes the file off the list, because losses come from the trimming in cut_power and
// not from the real disk.
bool WatchedDisk::sync(const std::string& path) {
    const std::lock_guard lock(mutex_);
    if (!admit(path, false)) return false;
    unsynced_.erase(path);
    return true;
}

bool WatchedDisk::rename(const std::string& from, const std::string& to) {
    const std::lock_guard lock(mutex_);
    // Counts as two operations, one for each path, and both must be admitted before anything
    // moves.
    if (!admit(from, false) || !admit(to, false) || !Disk::rename(from, to)) return false;
    if (unsynced_.contains(from)) {
        // Renaming does not sync: the new name takes over the size that a power cut would leave.
        unsynced_[to] = unsynced_.extract(from).mapped();
    } else {
        unsynced_.erase(to);
    }
    return true;
}

bool WatchedDisk::remove(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (!file.ends_with(unfinished_suffix)) note(file, absent);
    return admit(file, false) && Disk::remove(file);
}

/// One that fails, or is cut short, adds half of the bytes.
bool WatchedDisk::append(const std::string& file, std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    std::error_code missing;
    const std::uintmax_t size = fs::exists(file, missing) ? fs::file_size(file, missing) : 0;
    const bool is_admitted = admit(file, true);
    // An earlier entry stays. Two appends of 10 bytes to a synced file of 100 leave 105 after a
    // power cut, not 115.
    unsynced_.try_emplace(file, size + bytes.size() / 2);
    return Disk::append(file, is_admitted ? bytes : bytes.substr(0, bytes.size() / 2)) && is_admitted;
}

void ensure_files_are_whole(const Trial& trial) {
    std::map<std::string, std::set<std::string>> allowed;
    const auto ensure_whole = [&](const std::string& file, const std::string& found) {
        ensure(!allowed.contains(file) || allowed[file].contains(found), "Neither old nor new: " + file);
    };
    std::ifstream record(record_of(trial));
    for (std::string before, meant, file; record >> before >> meant && std::getline(record >> std::ws, file);) {
        ensure_whole(file, before);
        // The next record of this file must start from one of these two, so damage between changes
        // is found as well as damage at the end.
        allowed[file] = {before, meant};
    }
    for (const auto& [file, contents] : allowed) ensure_whole(file, fingerprint_of_file(file));
}
