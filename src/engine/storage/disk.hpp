#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Every operation that changes a file, by its real path, so that a test can make any one of them fail.
/// Called from more than one thread, but never from two at once.
class Disk {
public:
    virtual ~Disk() = default;

    virtual bool make_folders(const std::string& folder);
    /// Makes a new file: false if anything, even a link, is already there.
    virtual bool write(const std::string& file, std::string_view bytes);
    /// Waits until a file's bytes, or a folder's names, would outlast a power cut.
    virtual bool sync(const std::string& path);
    virtual bool rename(const std::string& from, const std::string& to);
    /// True also when there was nothing to remove.
    virtual bool remove(const std::string& file);
};

/// Ends the name of a file that is still being written.
inline constexpr std::string_view unfinished_suffix = ".unfinished";

/// Leaves the file wholly old or wholly new, whatever fails and whenever the process dies.
bool write_whole_file(Disk& disk, const std::string& file, std::string_view bytes, bool sync);

/// None for anything but a readable, ordinary file of a size that fits in memory.
std::optional<std::string> read_whole_file(const std::string& file);

/// Keeps other copies of the game out of a folder. The system lets go of it when the process dies.
class FolderLock {
public:
    /// Throws std::runtime_error, naming the folder, when it cannot be locked or another copy holds it.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};
