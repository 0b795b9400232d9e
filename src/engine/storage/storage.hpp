#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.hpp"
#include "engine/storage/transaction.hpp"

class ClosedFolder;
class Disk;
struct EngineConfig;

/// What `Storage::read_kept` found.
struct Kept {
    enum class State {
        sound,
        missing,
        /// It was damaged, and is kept under another name.
        set_aside,
        /// It could be neither read nor set aside.
        refused,
    };

    /// Only for a sound file.
    std::optional<std::string> bytes;
    State state = State::missing;
};

/// What is wrong with a file's bytes, if anything: "holds 9 items, more than the 8 ...".
using FaultFinder = std::function<std::optional<std::string>(const std::string& bytes)>;

/// The game's files: the save area, laid over the shipped data. Both `\` and `/` part a path.
///
/// Reads and listings see both, and saves that are still pending. They take relative paths, which reach no further
/// than those two folders and follow no symlink in them: any other path is refused and logged once, and names nothing.
/// Changes touch the save area only, all through the disk, and make folders as needed; one aimed outside it is refused
/// and logged.
/// The changes of a frame are committed together: whenever the process dies, the next start finds all of them or
/// none. A change that the disk refuses waits, is tried again every few seconds, and is read meanwhile.
class Storage {
public:
    /// Throws std::runtime_error when the data is missing, or the save folder is unwritable or in use.
    explicit Storage(const EngineConfig& config);
    ~Storage();

    std::optional<std::string> read(std::string_view path);
    /// None also when the file is not JSON.
    std::optional<Value> read_json(std::string_view path);
    /// Sections as nested records; values that read as numbers are numbers. Empty when the file is missing.
    Record read_ini(std::string_view path);

    /// For files only.
    bool exists(std::string_view path) const;
    /// Whether the game ships the file, whatever the save area holds.
    bool ships(std::string_view path) const;
    bool folder_exists(std::string_view path) const;
    /// Bare names, sorted, each once.
    std::vector<std::string> files_in(std::string_view folder, std::string_view ending = "") const;
    std::vector<std::string> folders_in(std::string_view folder) const;

    /// These three wait for the disk, and commit the frame's saves with them. False if the change is not on the disk
    /// yet; it then waits with the others.
    bool write(std::string_view path, std::string_view bytes);
    bool copy(std::string_view from, std::string_view to);
    /// True when the save area no longer holds the file. A shipped file of that name shows again.
    bool remove(std::string_view path);
    /// Within the save area, in one commit.
    bool move(std::string_view from, std::string_view to);

    /// Saves without waiting. Of several saves of one file in a frame, only the last is carried out.
    void write_later(std::string_view path, std::string bytes);
    /// The function is called once: at the frame's end, or sooner if the file is read or the disk is waited for.
    void write_later(std::string_view path, std::function<std::string()> make_bytes);
    /// Removes with the frame's saves, in the manner of `write_later`.
    void remove_later(std::string_view path);
    /// Sends the frame's saves on their way, as one commit.
    void end_frame();
    /// Waits until every save has been tried, at once if some wait for another try. False unless all are on the disk
    /// and none was refused since the last flush.
    bool flush();

    /// Adds to the end of a log at once, outside the commits, so that the last line before a crash is there. A log
    /// that has reached `largest` bytes becomes "NAME.old" first, in place of the one before. A log that fails is no
    /// error.
    void append_to_log(std::string_view path, std::string_view text, std::uintmax_t largest);

    /// A file of the save area that the game must not lose, such as a room or a protected map. When what stands at the
    /// path is damaged, as `fault_in` judges its bytes, no plain file, unreadable or too large, it is set aside as
    /// "NAME.damaged" and that is logged; the game then makes the file afresh. One that can be neither read nor set
    /// aside is refused: from then on the path is read from and saved to "NAME.instead", from the outset of later
    /// starts too, until the refused file can be set aside and the other takes its name again. A stand-in is judged as
    /// the file would be.
    Kept read_kept(std::string_view path, const FaultFinder& fault_in);

    /// A protected map. One that is missing, or that `read_kept` sets aside or refuses, is brought back from its last
    /// good copy; none if there is no such copy.
    std::optional<Record> read_map(std::string_view path);
    /// Saves the map as it is now, in the manner of `write_later`.
    void write_map(std::string_view path, const Record& map);

    /// Absolute, with no slash at the end.
    const std::string& save_folder() const { return save_folder_; }
    const std::string& data_folder() const { return data_folder_; }
    /// The plain relative path of something in either of those; any other path just made plain.
    std::string relative(std::string_view path) const;
    /// The game's sources, for the lay-out tool; "" when they are not at hand.
    const std::string& get_project_dir() const { return project_folder_; }
    /// The path is absolute or relative to the project folder, and must lie inside it.
    bool write_to_project(std::string_view path, std::string_view bytes);
    /// As for `write_to_project`.
    std::optional<std::string> read_from_project(std::string_view path) const;

    /// A file that a person picked in a file dialog may lie anywhere: from now on it can be read by its absolute path,
    /// and so can the files beside it whose names start with its own up to its ending (a skeleton's sheets).
    void allow_picked_file(std::string_view path);

private:
    struct Reading;
    struct Writing;
    struct Deferred {
        std::string path;
        /// None while it is being made, and for a removal.
        std::function<std::string()> make_bytes;
        std::optional<std::string> bytes;
        std::uint64_t number = 0;
        bool removes = false;
    };

    /// The plain path, or the one that stands in for it.
    std::string routed(std::string_view path) const;
    std::vector<const ClosedFolder*> places_of(const std::string& path) const;
    bool is_picked(const std::string& path) const;
    /// Those whose pending change writes the file, and those whose change removes it.
    std::vector<std::string> pending_paths() const;
    std::vector<std::string> removed_paths() const;
    bool accepts_save(std::string_view path);
    bool is_pending(const std::string& path) const;
    void bring_back_stand_ins();
    Kept set_aside(const std::string& path, std::string_view fault, const std::optional<std::string>& bytes);
    std::optional<std::string> made_bytes(const std::string& path);
    Changes take_frame();
    bool commit_now(Changes changes);
    void take_news();

    std::string data_folder_;
    std::string save_folder_;
    std::string project_folder_;
    std::shared_ptr<Disk> disk_;
    std::unique_ptr<Reading> reading_;
    std::unique_ptr<Writing> writing_;
    std::vector<Deferred> deferred_;
    std::uint64_t saves_asked_ = 0;
    std::vector<std::string> checked_maps_;
    /// The refused files, and those that stand in for them.
    std::map<std::string, std::string> stand_ins_;
    bool was_refused_ = false;
    bool is_failing_ = false;
};

Storage& storage();
