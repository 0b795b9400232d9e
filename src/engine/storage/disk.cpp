#include "engine/storage/disk.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t largest_file = 256 << 20;

}  // namespace

bool Disk::make_folders(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

bool Disk::write(const std::string& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    bool written = true;
    for (std::string_view left = bytes; written && !left.empty();) {
        const ssize_t size = ::write(descriptor, left.data(), left.size());
        written = size > 0 || (size < 0 && errno == EINTR);
        if (size > 0) left.remove_prefix(static_cast<size_t>(size));
    }
    return close(descriptor) == 0 && written;
}

bool Disk::sync(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

bool Disk::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool Disk::remove(const std::string& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool write_whole_file(Disk& disk, const std::string& file, std::string_view bytes, bool sync) {
    const std::string folder = fs::path(file).parent_path();
    const std::string draft = file + std::string(unfinished_suffix);
    const bool drafted =
        disk.make_folders(folder) && disk.remove(draft) && disk.write(draft, bytes) && (!sync || disk.sync(draft));
    if (!drafted || !disk.rename(draft, file)) {
        disk.remove(draft);
        return false;
    }
    // Some file systems cannot sync a folder, and the file is whole either way.
    if (sync) disk.sync(folder);
    return true;
}

std::optional<std::string> read_whole_file(const std::string& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > largest_file) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (descriptor_ >= 0) close(descriptor_);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("Another copy of the game is using the save folder {}", folder));
    }
    throw std::runtime_error(fmt::format("The save folder {} cannot be locked against other copies of the game: {}",
                                         folder, std::strerror(error)));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}
