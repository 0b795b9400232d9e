#pragma once

#include <fcntl.h>

#include <cstdint>

#include <optional>
#include <string>
#include <string_view>

/// Every operation on the game's files, by its real path, so that a test can make any one of them fail. Called from
/// more than one thread at once: an override that keeps anything guards it.
class Disk {
public:
    virtual ~Disk() = default;

    /// A file by its name in an open folder, or by its path with `AT_FDCWD`; `path` names it in either case. None for
    /// anything but a plain file of a size that fits in memory: a link is not followed, and a pipe not waited on.
    virtual std::optional<std::string> read_at(int folder, const std::string& name, const std::string& path);
    std::optional<std::string> read(const std::string& file) { return read_at(AT_FDCWD, file, file); }

    virtual bool make_folders(const std::string& folder);
    /// Makes a new file: false if anything, even a link, is already there.
    virtual bool write(const std::string& file, std::string_view bytes);
    /// Waits until a file's bytes, or a folder's names, would outlast a power cut.
    virtual bool sync(const std::string& path);
    virtual bool rename(const std::string& from, const std::string& to);
    /// True also when there was nothing to remove.
    virtual bool remove(const std::string& file);
    /// Adds to the end of a plain file, which is made if need be; never through a link.
    virtual bool append(const std::string& file, std::string_view bytes);
};

/// Ends the name of a file that is still being written.
inline constexpr std::string_view unfinished_suffix = ".unfinished";

/// Larger is no file of the game's.
inline constexpr std::uintmax_t largest_file = 256 << 20;

/// None for anything but a readable, ordinary file of a size that fits in memory. Follows links, so it is only for
/// files outside the save area that a person chose.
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
