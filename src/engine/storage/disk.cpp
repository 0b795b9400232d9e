/*
 * Does the file work of storage with POSIX calls and the standard library, and locks a folder
 * against a second copy of the game. Reads that fail give nothing and other operations give false,
 * while a lock that cannot be had throws. Descriptors are opened and closed within one call,
 * except the lock's, which stays open as long as its object lives.
 */
#include "engine/storage/disk.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace {

// One call may take only some of the bytes: if 4 of 10 are written, the loop goes on with the
// other 6. An interrupted call is repeated, and one that writes nothing counts as failed, so the
// loop cannot spin.
bool write_all(int descriptor, std::string_view bytes) {
    bool written = true;
    for (std::string_view left = bytes; written && !left.empty();) {
        const ssize_t size = ::write(descriptor, left.data(), left.size());
        written = size > 0 || (size < 0 && errno == EINTR);
        if (size > 0) left.remove_prefix(static_cast<size_t>(size));
    }
    return written;
}

}  // namespace

std::optional<std::string> Disk::read_at(int folder, const std::string& name, const std::string& /*path*/) {
    // Without `O_NONBLOCK`, opening a pipe that nobody writes to would hang. A link in the file's
    // place is refused.
    const int descriptor = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat status {};
    // Asks the open descriptor and not the name, so what is checked is the very file that is read.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        std::cmp_less_equal(status.st_size, largest_file)) {
        bytes.emplace(static_cast<size_t>(status.st_size), '\0');
        for (size_t done = 0; bytes && done < bytes->size();) {
            const ssize_t got = ::read(descriptor, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) continue;
            // A file that shrinks while it is read is being changed, and is no whole file.
            if (got <= 0) bytes.reset();
            if (got > 0) done += static_cast<size_t>(got);
        }
    }
    close(descriptor);
    return bytes;
}

bool Disk::make_folders(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

bool Disk::write(const std::string& file, std::string_view bytes) {
    // `O_EXCL` makes this fail when the name is taken, so it never overwrites. A write that breaks
    // off leaves the partial file behind.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool written = write_all(descriptor, bytes);
    // `close` stands first so that it runs even after a failed write; it can report an error of
    // its own.
    return close(descriptor) == 0 && written;
}

// Works on folders too, whose sync is what makes a rename inside them last.
bool Disk::sync(const std::string& path) {
    // Follows a link, since the save folder itself may be reached through one; a pipe is not waited on.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

bool Disk::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// A file that is already gone counts as removed.
bool Disk::remove(const std::string& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool Disk::append(const std::string& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    struct stat status {};
    // Checks for a regular file before writing a byte. A failure halfway leaves the bytes written
    // so far at the end.
    const bool written = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && write_all(descriptor, bytes);
    return close(descriptor) == 0 && written;
}

std::optional<std::string> read_whole_file(const std::string& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > largest_file) return std::nullopt;
    std::string bytes(size, '\0');
    // Falls short, and gives nothing, if the file has shrunk since its size was taken.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    // Kept before `close`, which may change `errno`. The destructor does not run when a
    // constructor throws, so the descriptor has to be closed here.
    const int error = errno;
    if (descriptor_ >= 0) close(descriptor_);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another copy of the game is using the save folder {}", folder));
    }
    throw std::runtime_error(fmt::format("The save folder {} cannot be locked against other copies of the game: {}",
                                         folder, std::strerror(error)));
}

FolderLock::~FolderLock() {
    // Closing the descriptor gives up the lock.
    if (descriptor_ >= 0) close(descriptor_);
}
