#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The one spelling of a path: forward slashes, with no ".", no needless ".." and no slash at the end.
std::string plain_path(std::string_view path);

/// True for a path that is absolute, starts with a drive letter, climbs out with ".." or holds a null character.
bool leaves_save_area(std::string_view path);

/// Whether the path names something below the folder, at any depth. Judged by spelling alone.
bool lies_inside(std::string_view path, std::string_view folder);

/// "sofa.json" for "prefabs/sofa.json".
std::string file_name_of(std::string_view path);

/// "prefabs" for "prefabs/sofa.json", and "" for a bare name.
std::string folder_of(std::string_view path);

/// One slash between the two, and none before a name in the folder "".
std::string join_path(std::string_view folder, std::string_view name);

/// What stands at a path. A link is never taken for what it leads to.
enum class Entry { none, file, folder, link, other };

/// At the path itself, whose folders may be reached through links.
Entry entry_at(const std::string& path);

class Disk;

/// A folder whose contents are reached without following any symlink below it, so that a link planted inside can
/// lead no read elsewhere. A link met on the way is logged, once, and leads nowhere. The folder itself may be
/// reached through links. Paths given to it are plain and relative: "" is the folder itself. Files are read through
/// the disk.
class ClosedFolder {
public:
    ClosedFolder(const std::string& path, Disk& disk);
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;
    ~ClosedFolder();

    /// None also when a folder on the way is no real folder.
    Entry entry_of(std::string_view path) const;
    /// None for anything but an ordinary file of a size that fits in memory.
    std::optional<std::string> read(std::string_view path) const;
    /// The bare names of the entries of that kind in a folder, unsorted.
    std::vector<std::string> names_in(std::string_view folder, Entry kind) const;

private:
    class Descriptor;
    struct Place;

    std::optional<Place> place_of(std::string_view path) const;
    Entry entry_in(int holder, const std::string& name, std::string_view path) const;

    std::string path_;
    Disk& disk_;
    int descriptor_;
    mutable std::set<std::string> reported_links_;
};
