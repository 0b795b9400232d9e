/*
 * Judges and rewrites paths by spelling, and reaches a folder's contents through open descriptors,
 * one path part at a time, so that no symlink below the folder is followed. A ClosedFolder opens
 * its folder once. Its queries then go through `place_of`, which walks to the folder holding the
 * last part, and `entry_in`, which looks at that part without following it. If the folder could
 * not be opened, the descriptor stays negative and the queries find nothing.
 */
#include "engine/storage/paths.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/disk.hpp"

namespace {

// `O_NOFOLLOW` makes the open itself fail if a link has taken the folder's place since `entry_in`
// looked at it.
constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

std::string plain_path(std::string_view path) {
    // Backslashes are turned first, because POSIX paths treat them as ordinary characters:
    // `a\b/../c` becomes `a/b/../c` and then `a/c`.
    std::string plain = std::filesystem::path(replace_all(path, "\\", "/")).lexically_normal().string();
    // Normalising keeps a slash at the end, so "a/b/" still has one here. The size test spares the
    // root "/".
    if (plain.size() > 1 && plain.ends_with('/')) plain.pop_back();
    return plain == "." ? "" : plain;
}

bool leaves_save_area(std::string_view path) {
    const std::string plain = plain_path(path);
    const bool has_drive = plain.size() > 1 && plain[1] == ':';
    // After normalising, the ".." parts left in a relative path stand at its front, so testing the
    // start is enough: "a/../../b" has become "../b".
    const bool climbs_out = plain == ".." || plain.starts_with("../");
    return plain.starts_with('/') || has_drive || climbs_out || path.find('\0') != std::string_view::npos;
}

bool lies_inside(std::string_view path, std::string_view folder) {
    const std::string plain = plain_path(path);
    // Ends in a slash, so that "saves2/a" does not count as inside "saves". For the folder "" it
    // is empty.
    const std::string start = join_path(plain_path(folder), "");
    // With an empty start the prefix test passes for every path, so the rest is judged too: "../a"
    // does not lie inside "".
    return plain.size() > start.size() && plain.starts_with(start) && !leaves_save_area(plain.substr(start.size()));
}

std::string file_name_of(std::string_view path) {
    return std::filesystem::path(plain_path(path)).filename().string();
}

std::string folder_of(std::string_view path) {
    return std::filesystem::path(plain_path(path)).parent_path().string();
}

std::string join_path(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

Entry entry_at(const std::string& path) {
    struct stat status {};
    // A failure of any kind counts as nothing there, a folder that may not be searched included.
    if (lstat(path.c_str(), &status) != 0) return Entry::none;
    if (S_ISREG(status.st_mode)) return Entry::file;
    if (S_ISDIR(status.st_mode)) return Entry::folder;
    return S_ISLNK(status.st_mode) ? Entry::link : Entry::other;
}

// Owns one open descriptor and closes it at the end of its life; -1 means that it owns none.
class ClosedFolder::Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The swap hands the old descriptor to the object moved from, whose destructor closes it.
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    int get() const { return number_; }
    int release() { return std::exchange(number_, -1); }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// The open folder that holds a path's last part, and that part: "." for the closed folder itself.
struct ClosedFolder::Place {
    /// The closed folder's own descriptor, or one of a folder below it that is open for this place alone.
    int holder;
    // Keeps `holder` open when that is a folder further down, so `holder` is of use only while the
    // place lives.
    Descriptor below;
    std::string name;
};

ClosedFolder::ClosedFolder(const std::string& path, Disk& disk)
    : path_(path), disk_(disk), descriptor_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

ClosedFolder::~ClosedFolder() {
    if (descriptor_ >= 0) close(descriptor_);
}

Entry ClosedFolder::entry_of(std::string_view path) const {
    const std::optional<Place> place = place_of(path);
    return place ? entry_in(place->holder, place->name, path) : Entry::none;
}

std::optional<std::string> ClosedFolder::read(std::string_view path) const {
    const std::optional<Place> place = place_of(path);
    if (!place) return std::nullopt;
    auto bytes = disk_.read_at(place->holder, place->name, join_path(path_, path));
    // Notes a link that was not followed.
    if (!bytes) entry_in(place->holder, place->name, path);
    return bytes;
}

std::vector<std::string> ClosedFolder::names_in(std::string_view folder, Entry kind) const {
    std::optional<Place> place = place_of(folder);
    // This look logs a link, which the open below would refuse without a word.
    if (!place || entry_in(place->holder, place->name, folder) != Entry::folder) return {};
    Descriptor listed(openat(place->holder, place->name.c_str(), folder_flags));
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(listed ? fdopendir(listed.get()) : nullptr, closedir);
    if (!entries) return {};
    // From here `closedir` closes the descriptor, so `listed` must let go or it would be closed
    // twice. When `fdopendir` fails, `listed` still closes it.
    listed.release();

    std::vector<std::string> names;
    while (const dirent* entry = readdir(entries.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Asks the stream for its descriptor, since `listed` no longer has one.
        if (entry_in(dirfd(entries.get()), name, join_path(folder, name)) == kind) names.push_back(name);
    }
    return names;
}

std::optional<ClosedFolder::Place> ClosedFolder::place_of(std::string_view path) const {
    if (descriptor_ < 0 || leaves_save_area(path)) return std::nullopt;
    const std::vector<std::string> parts = path.empty() ? std::vector<std::string>() : split(path, '/');
    // For "a/b/c" the loop walks through "a" and "b", and the name is "c". An empty path has no
    // parts and gives ".", the folder itself.
    Place place{descriptor_, Descriptor(-1), parts.empty() ? "." : parts.back()};
    std::string walked;
    for (size_t part = 0; part + 1 < parts.size(); ++part) {
        walked = join_path(walked, parts[part]);
        if (entry_in(place.holder, parts[part], walked) != Entry::folder) return std::nullopt;
        // The next folder is opened relative to the old one before the assignment closes the old
        // one. At most one folder below the closed folder stays open.
        place.below = Descriptor(openat(place.holder, parts[part].c_str(), folder_flags));
        if (!place.below) return std::nullopt;
        place.holder = place.below.get();
    }
    return place;
}

Entry ClosedFolder::entry_in(int holder, const std::string& name, std::string_view path) const {
    struct stat status {};
    if (fstatat(holder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return Entry::none;
    if (S_ISLNK(status.st_mode)) {
        const std::string link = join_path(path_, path);
        if (reported_links_.insert(link).second) log_debug(fmt::format("Refused to follow the symlink \"{}\"", link));
        return Entry::link;
    }
    if (S_ISREG(status.st_mode)) return Entry::file;
    return S_ISDIR(status.st_mode) ? Entry::folder : Entry::other;
}
