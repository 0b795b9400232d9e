#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Disk;

/// A file's new bytes, or none to remove it. The path is plain and relative to the folder of the commit.
struct Change {
    std::string path;
    std::optional<std::string> bytes;
};
/// Each path at most once.
using Changes = std::vector<Change>;

/// Names the record of a commit of several files, in the folder's top.
inline constexpr std::string_view journal_name = "commit.journal";

/// Puts every change in place together: once `recover` has run, the disk holds all of them or none, whatever fails
/// and whenever the process dies. Each file is drafted beside itself, exclusively and never through a symlink, and
/// a symlink or folder that stands in a file's way is set aside. The folder itself may be reached through links.
/// False when the changes may not all be in place, though a record that was written finishes them at the next start.
bool commit(Disk& disk, const std::string& folder, const Changes& changes, bool sync);

/// Finishes the changes of a commit whose record is whole, and throws away the drafts of any other. True when no
/// commit is left unfinished.
bool recover(Disk& disk, const std::string& folder, bool sync);

/// Readies the place of a file below the folder, as a commit does: the folders on the way are made, and what stands
/// in the way, a link among them, is set aside.
bool clear_way(Disk& disk, const std::string& folder, const std::string& path);

/// The name that a thing in the way is set aside under: "hotel.json.damaged", or "hotel.json.damaged2" and so on.
std::string aside_name_for(const std::string& file);
