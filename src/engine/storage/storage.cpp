#include "engine/storage/storage.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/config.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/background_writer.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/formats.hpp"
#include "engine/storage/paths.hpp"

namespace fs = std::filesystem;

namespace {

// An empty setting stays empty. An unset project folder is then no folder, and the project
// functions refuse their work.
std::string full_path(const fs::path& folder) {
    return folder.empty() ? "" : plain_path(fs::absolute(folder).string());
}

bool is_file(const std::string& path) {
    // Taking the error here makes a failed lookup read as false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool is_folder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The set merges a name that both folders hold into one, and gives the listings their sorted
// order.
std::set<std::string> names_in(const std::vector<const ClosedFolder*>& places, const std::string& folder, Entry kind) {
    std::set<std::string> names;
    for (const ClosedFolder* place : places) {
        for (std::string& name : place->names_in(folder, kind)) names.insert(std::move(name));
    }
    return names;
}

/// Where a file at that path is first found, if anywhere.
const ClosedFolder* holder_of(const std::vector<const ClosedFolder*>& places, const std::string& path) {
    const auto place =
        std::ranges::find_if(places, [&](const ClosedFolder* folder) { return folder->entry_of(path) == Entry::file; });
    return place == places.end() ? nullptr : *place;
}

// The save folder itself, spelled "" or ".", is refused along with paths that lead out of it.
bool may_change(std::string_view path) {
    if (!leaves_save_area(path) && !plain_path(path).empty()) return true;
    log_debug(fmt::format("Refused to change \"{}\": it is not in the save area", path));
    return false;
}

// Hands `done` back, so that a caller can log a failure and return it in one expression.
bool report(bool done, std::string_view action, std::string_view path) {
    if (!done) log_debug(fmt::format("Could not {} \"{}\"", action, path));
    return done;
}

// Names the second copy of a map, from which `read_map` restores a damaged or missing one.
std::string good_copy_of(std::string_view path) {
    return fmt::format("{}.good", path);
}

std::optional<Record> unseal(const std::optional<std::string>& bytes) {
    return bytes ? unseal_map(*bytes) : std::nullopt;
}

// Marks a file that is kept in place of one that could be neither read nor set aside. The search
// at the next start goes by this ending.
constexpr std::string_view stand_in_suffix = ".instead";

std::string stand_in_of(std::string_view path) {
    return fmt::format("{}{}", path, stand_in_suffix);
}

/// The plain relative paths of the files below the folder, at any depth, whose names end so.
std::vector<std::string> files_ending_in(const ClosedFolder& top, const std::string& folder, std::string_view ending) {
    std::vector<std::string> files;
    for (const std::string& name : top.names_in(folder, Entry::file)) {
        if (name.ends_with(ending)) files.push_back(join_path(folder, name));
    }
    for (const std::string& name : top.names_in(folder, Entry::folder)) {
        // A link is not listed as a folder, so a link that points back up cannot make this recurse
        // for ever.
        std::ranges::move(files_ending_in(top, join_path(folder, name), ending), std::back_inserter(files));
    }
    return files;
}

// The words complete a log line that begins with the file's name.
std::optional<std::string> fault_in_map(const std::string& bytes) {
    if (unseal_map(bytes)) return std::nullopt;
    return "is damaged";
}

constexpr std::chrono::seconds retry_saves_after{3};

void require_folders(Disk& disk, const std::string& data, const std::string& saves) {
    if (!is_folder(data)) throw std::runtime_error(fmt::format("The game's data folder is missing: {}", data));
    // Making and renaming files in a folder takes both write and search permission. The folder is
    // made first if it is missing, and the test then covers old and new folders alike.
    if ((!is_folder(saves) && !disk.make_folders(saves)) || access(saves.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(fmt::format("The save folder cannot be written: {}", saves));
    }
}

}  // namespace

// Held by pointer, so that Storage's const methods can still note a refused path in it.
struct Storage::Reading {
    Reading(const std::string& save_folder, const std::string& data_folder, Disk& disk)
        : saves(save_folder, disk), data(data_folder, disk) {}

    ClosedFolder saves;
    ClosedFolder data;
    std::vector<std::string> picked_files;
    // Remembers what has been logged, so that a path asked for again and again is reported once.
    std::set<std::string> refused_paths;
};

/// Changes with absolute paths are the project's; each goes alone into its own folder.
struct Storage::Writing {
    Writing(const EngineConfig& config, std::shared_ptr<Disk> disk_to_use, const std::string& folder)
        : lock(folder),
          disk(std::move(disk_to_use)),
          sync(config.sync_saves),
          background([this, folder](const Changes& changes) { return commit_all(folder, changes); },
                     [this, folder] { recover(*disk, folder, sync); }, retry_saves_after) {}

    bool commit_all(const std::string& folder, const Changes& changes) const {
        Changes saves;
        bool committed = true;
        for (const Change& change : changes) {
            // Saves travel as relative paths, so a leading slash is enough to tell the project's
            // files from them.
            if (!change.path.starts_with('/')) {
                saves.push_back(change);
            } else {
                const Change alone{file_name_of(change.path), change.bytes};
                // The commit stands before `&&`, so it runs even after an earlier one has failed;
                // one failure still makes the whole result false.
                committed = commit(*disk, folder_of(change.path), {alone}, sync) && committed;
            }
        }
        return commit(*disk, folder, saves, sync) && committed;
    }

    // The order of these members matters. They are built from the top and destroyed from the
    // bottom, so the writer, which uses `disk` and `sync`, starts last and ends first, and the
    // folder stays locked the whole time.
    FolderLock lock;
    std::shared_ptr<Disk> disk;
    bool sync;
    BackgroundWriter background;
};

Storage::Storage(const EngineConfig& config)
    : data_folder_(full_path(config.data_dir)),
      save_folder_(full_path(config.save_dir)),
      project_folder_(full_path(config.project_dir)),
      disk_(config.disk ? config.disk : std::make_shared<Disk>()) {
    // Must come before `Reading`, whose closed folders open their paths once, when they are built.
    // A save folder made later would stay unreadable to them.
    require_folders(*disk_, data_folder_, save_folder_);
    reading_ = std::make_unique<Reading>(save_folder_, data_folder_, *disk_);
    writing_ = std::make_unique<Writing>(config, disk_, save_folder_);
    // A commit cut short is finished before anything is read.
    writing_->background.wait();
    // Needs both parts in place: it lists files through `reading_` and moves them through
    // `writing_`.
    bring_back_stand_ins();
}

Storage::~Storage() {
    // Hands over the last frame's saves and waits for them. The result is lost here, so a caller
    // who needs it must flush first.
    flush();
}

// Looks from the newest to the oldest: this frame's saves, then what the writer has not written
// yet, then a picked file or the two folders, saves first.
std::optional<std::string> Storage::read(std::string_view path) {
    const std::string plain = routed(path);
    // May run the function that a caller gave to `write_later`, if its bytes have not been made
    // yet.
    if (auto bytes = made_bytes(plain)) return bytes;
    // A removal that waits uncovers the shipped file.
    const bool is_removed = std::ranges::count(removed_paths(), plain) > 0;
    // The writer may still hold bytes from an earlier frame for a path that this frame removes, so
    // the removal is tested too.
    if (const auto change = writing_->background.unwritten(plain); change && change->bytes && !is_removed) {
        return change->bytes;
    }
    // A picked path is absolute, which the closed folders would refuse.
    if (is_picked(plain)) return read_whole_file(plain);

    // The first folder that holds a file of that name hides the other, even if the file cannot be read.
    for (const ClosedFolder* place : places_of(plain)) {
        if (is_removed && place == &reading_->saves) continue;
        if (auto bytes = place->read(plain)) return bytes;
        if (place->entry_of(plain) == Entry::file) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Value> Storage::read_json(std::string_view path) {
    const auto text = read(path);
    return text ? parse_json(*text) : std::nullopt;
}

Record Storage::read_ini(std::string_view path) {
    // A missing file reads as empty text, and so gives a record without sections.
    return parse_ini(read(path).value_or(""));
}

bool Storage::exists(std::string_view path) const {
    const std::string plain = routed(path);
    if (std::ranges::count(pending_paths(), plain) > 0) return true;
    // Removing touches the save folder alone, so a file that is also shipped still exists
    // afterwards.
    if (std::ranges::count(removed_paths(), plain) > 0) return ships(plain);
    return is_picked(plain) ? is_file(plain) : holder_of(places_of(plain), plain) != nullptr;
}

bool Storage::ships(std::string_view path) const {
    const std::string plain = plain_path(path);
    // `places_of` is empty for a path that leads out of the folders, and logs it. The data folder
    // is then not asked.
    return !places_of(plain).empty() && reading_->data.entry_of(plain) == Entry::file;
}

bool Storage::folder_exists(std::string_view path) const {
    const std::string plain = plain_path(path);
    // A save that waits may lie in a folder that is not on the disk yet, so the folder counts as
    // existing because of it.
    const auto is_inside = [&](const std::string& pending) { return lies_inside(pending, plain); };
    const auto holds_it = [&](const ClosedFolder* folder) { return folder->entry_of(plain) == Entry::folder; };
    return std::ranges::any_of(pending_paths(), is_inside) || std::ranges::any_of(places_of(plain), holds_it);
}

std::vector<std::string> Storage::files_in(std::string_view folder, std::string_view ending) const {
    const std::string plain = plain_path(folder);
    // Pending saves are noted first: one that is finished meanwhile is then found on the disk.
    const auto pending = pending_paths();
    const auto removed = removed_paths();
    auto names = names_in(places_of(plain), plain, Entry::file);
    for (const std::string& path : removed) {
        // The file may still be on the disk while its removal waits. The name stays listed if the
        // data folder has the file as well.
        if (folder_of(path) == plain && !ships(path)) names.erase(file_name_of(path));
    }
    for (const std::string& path : pending) {
        if (folder_of(path) == plain) names.insert(file_name_of(path));
    }
    // Besides other endings, this hides files that are still being written and, in the top folder,
    // the journal.
    std::erase_if(names, [&](const auto& name) {
        return !name.ends_with(ending) || name.ends_with(unfinished_suffix) || (plain.empty() && name == journal_name);
    });
    return {names.begin(), names.end()};
}

std::vector<std::string> Storage::folders_in(std::string_view folder) const {
    const std::string plain = plain_path(folder);
    const auto pending = pending_paths();
    auto names = names_in(places_of(plain), plain, Entry::folder);
    for (const std::string& path : pending) {
        // Climbs from a waiting file to the top and takes the folder that lies directly in this
        // one. With "a/b/c.json" waiting, listing "a" finds "b", and listing "" finds "a".
        for (std::string above = folder_of(path); !above.empty(); above = folder_of(above)) {
            if (folder_of(above) == plain) names.insert(file_name_of(above));
        }
    }
    return {names.begin(), names.end()};
}

bool Storage::write(std::string_view path, std::string_view bytes) {
    if (!may_change(path)) return false;
    return report(commit_now({{routed(path), std::string(bytes)}}), "write", path);
}

bool Storage::copy(std::string_view from, std::string_view to) {
    const auto bytes = read(from);
    return report(bytes.has_value(), "read", from) && write(to, *bytes);
}

bool Storage::remove(std::string_view path) {
    if (!may_change(path)) return false;
    const std::string plain = routed(path);
    // The good copy must go as well, or `read_map` would bring the map back from it.
    return report(commit_now({{good_copy_of(plain), std::nullopt}, {plain, std::nullopt}}), "remove", path);
}

bool Storage::move(std::string_view from, std::string_view to) {
    const auto bytes = read(from);
    // Both ends must lie in the save area, so a picked file can be copied from but not moved.
    if (!report(bytes.has_value(), "read", from) || !may_change(from) || !may_change(to)) return false;
    const std::string plain = routed(from);
    // The new file comes last, because `commit_now` keeps the last change for a path. Moving a
    // file onto itself therefore writes it again and does not remove it.
    return report(commit_now({{good_copy_of(plain), std::nullopt}, {plain, std::nullopt}, {routed(to), *bytes}}),
                  "move", from);
}

void Storage::write_later(std::string_view path, std::string bytes) {
    write_later(path, [bytes = std::move(bytes)] { return bytes; });
}

// The bytes are made when the frame ends or when something reads the path, so whatever
// `make_bytes` captured must live until then.
void Storage::write_later(std::string_view path, std::function<std::string()> make_bytes) {
    if (!accepts_save(path)) return;
    std::string plain = routed(path);
    // An earlier save of the same path is dropped, even if its bytes were not made yet, and the
    // new one goes to the end. Its fresh number lets `made_bytes` tell the two apart.
    std::erase_if(deferred_, [&](const Deferred& save) { return save.path == plain; });
    deferred_.push_back({std::move(plain), std::move(make_bytes), std::nullopt, ++saves_asked_});
}

void Storage::remove_later(std::string_view path) {
    if (!accepts_save(path)) return;
    const std::string plain = routed(path);
    // The good copy is included for the same reason as in `remove`.
    for (const std::string& removed : {good_copy_of(plain), plain}) {
        std::erase_if(deferred_, [&](const Deferred& save) { return save.path == removed; });
        // The flag is what makes this a removal: `take_frame` skips an entry that has neither
        // bytes nor the flag.
        deferred_.push_back({removed, nullptr, std::nullopt, ++saves_asked_, true});
    }
}

void Storage::end_frame() {
    Changes changes = take_frame();
    if (!changes.empty()) writing_->background.add(std::move(changes));
    take_news();
}

bool Storage::flush() {
    end_frame();
    const bool on_disk = writing_->background.wait();
    take_news();
    // A refused save makes one flush fail and is then forgotten. While the disk fails the flag is
    // not read, so the refusal is still reported by a later flush.
    return on_disk && !std::exchange(was_refused_, false);
}

Kept Storage::read_kept(std::string_view path, const FaultFinder& fault_in) {
    const std::string plain = plain_path(path);
    // Files outside the save area, such as picked ones, are read but not judged or set aside.
    if (leaves_save_area(plain) || plain.empty()) return {read(plain), Kept::State::missing};
    const std::string file = routed(plain);
    // What waits is newer than the file on the disk, so judging the old file would be wrong.
    if (is_pending(file)) return {read(plain), Kept::State::sound};

    // The save folder alone is asked, so a shipped file of the same name does not pass for a kept
    // one.
    switch (reading_->saves.entry_of(file)) {
    case Entry::none: return {};
    case Entry::file: break;
    default: return set_aside(plain, "is not a plain file", std::nullopt);
    }
    std::optional<std::string> bytes = reading_->saves.read(file);
    if (!bytes) return set_aside(plain, "cannot be read", std::nullopt);
    // The bytes go along, so that `set_aside` can write a copy and leave the original in place.
    if (const std::optional<std::string> fault = fault_in(*bytes)) return set_aside(plain, *fault, bytes);
    return {std::move(bytes), Kept::State::sound};
}

std::optional<Record> Storage::read_map(std::string_view path) {
    const std::string plain = plain_path(path);
    // Noted so that `write_map` does not check the file again before each later save.
    if (std::ranges::count(checked_maps_, plain) == 0) checked_maps_.push_back(plain);
    const Kept kept = read_kept(plain, fault_in_map);
    if (auto map = unseal(kept.bytes)) return map;

    auto good_copy = unseal(read(good_copy_of(plain)));
    if (good_copy) write(plain, seal_map(*good_copy));
    return good_copy;
}

void Storage::write_map(std::string_view path, const Record& map) {
    if (!accepts_save(path)) return;
    // Reading is what sets a damaged file aside.
    if (std::ranges::count(checked_maps_, plain_path(path)) == 0) read_map(path);
    const std::string bytes = seal_map(map);
    write_later(path, bytes);
    // The copy goes out with the same frame, so `read_map` has a second source if the map is
    // damaged later.
    write_later(good_copy_of(path), bytes);
}

void Storage::append_to_log(std::string_view path, std::string_view text, std::uintmax_t largest) {
    if (!may_change(path)) return;
    const std::string plain = plain_path(path);
    const std::string file = join_path(save_folder_, plain);
    if (!clear_way(*disk_, save_folder_, plain)) return;
    std::error_code error;
    // On failure `file_size` returns the largest value there is, which would pass the comparison,
    // so the error is tested too. The size is taken before the text is added, so a log just below
    // the limit can grow past it.
    if (fs::file_size(file, error) >= largest && !error && clear_way(*disk_, save_folder_, plain + ".old")) {
        disk_->rename(file, file + ".old");
    }
    disk_->append(file, text);
}

std::string Storage::relative(std::string_view path) const {
    std::string plain = plain_path(path);
    for (const std::string& folder : {save_folder_, data_folder_}) {
        if (plain == folder) return "";
        // The extra one skips the slash: "/g/saves/a.json" in "/g/saves" loses nine characters and
        // gives "a.json".
        if (lies_inside(plain, folder)) return plain.substr(folder.size() + 1);
    }
    return plain;
}

bool Storage::write_to_project(std::string_view path, std::string_view bytes) {
    // An absolute path replaces the project folder in this join, and ".." is resolved by spelling,
    // so the test below judges where the file would really be named.
    const std::string file = plain_path((fs::path(project_folder_) / plain_path(path)).string());
    const bool allowed = is_folder(project_folder_) && lies_inside(file, project_folder_);
    // The absolute path is what tells `commit_all` to write this into the project and not among
    // the saves.
    return report(allowed && commit_now({{file, std::string(bytes)}}), "write to the project", path);
}

std::optional<std::string> Storage::read_from_project(std::string_view path) const {
    const std::string file = plain_path((fs::path(project_folder_) / plain_path(path)).string());
    if (is_folder(project_folder_) && lies_inside(file, project_folder_)) return read_whole_file(file);
    log_debug(fmt::format("Refused to read \"{}\": it is not in the project", path));
    return std::nullopt;
}

void Storage::allow_picked_file(std::string_view path) {
    std::string plain = plain_path(path);
    // Relative paths are left out, since they already mean files in the game's own folders.
    if (plain.starts_with('/') && !is_picked(plain)) reading_->picked_files.push_back(std::move(plain));
}

std::string Storage::routed(std::string_view path) const {
    std::string plain = plain_path(path);
    const auto stand_in = stand_ins_.find(plain);
    return stand_in == stand_ins_.end() ? plain : stand_in->second;
}

/// The folders that may hold a plain path, the one that hides the other first; none if it would lead out of them.
std::vector<const ClosedFolder*> Storage::places_of(const std::string& path) const {
    if (!leaves_save_area(path)) return {&reading_->saves, &reading_->data};
    if (reading_->refused_paths.insert(path).second) {
        log_debug(fmt::format("Refused to read \"{}\": it is not a relative path in the game's files", path));
    }
    return {};
}

bool Storage::is_picked(const std::string& path) const {
    return std::ranges::any_of(reading_->picked_files, [&](const std::string& file) {
        const size_t ending = file.rfind('.');
        // The dot must come after the last slash, or the dot in "/a.b/map" would be taken for the
        // start of an ending.
        const bool has_ending = ending != std::string::npos && ending > file.rfind('/');
        // Picking a file also allows its neighbours that differ in the ending. With "/a/map.json"
        // picked, "/a/map.png" is allowed, but "/a/mapper.png" is not, because the compared start
        // includes the dot.
        return path == file ||
               (has_ending && folder_of(path) == folder_of(file) && path.starts_with(file.substr(0, ending + 1)));
    });
}

// A path that is in the frame's list is judged by that entry alone, since it is newer than what
// the writer still holds. `removed_paths` follows the same rule, so a path is in one of the two
// lists at most.
std::vector<std::string> Storage::pending_paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, removes] : writing_->background.unwritten_paths()) {
        if (!removes && std::ranges::count(deferred_, path, &Deferred::path) == 0) paths.push_back(path);
    }
    for (const Deferred& save : deferred_) {
        if (!save.removes) paths.push_back(save.path);
    }
    return paths;
}

std::vector<std::string> Storage::removed_paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, removes] : writing_->background.unwritten_paths()) {
        if (removes && std::ranges::count(deferred_, path, &Deferred::path) == 0) paths.push_back(path);
    }
    for (const Deferred& save : deferred_) {
        if (save.removes) paths.push_back(save.path);
    }
    return paths;
}

// Counts removals as well, since they too make the file on the disk out of date.
bool Storage::is_pending(const std::string& path) const {
    return std::ranges::count(pending_paths(), path) + std::ranges::count(removed_paths(), path) > 0;
}

/// A stand-in left by an earlier start is newer than the file it stands for, so it is in place before anything is
/// read: under the file's name once the file can be set aside, else in the file's stead. Its bytes are judged, as the
/// file's would be, when it is kept.
void Storage::bring_back_stand_ins() {
    for (const std::string& stand_in : files_ending_in(reading_->saves, "", stand_in_suffix)) {
        const std::string path = stand_in.substr(0, stand_in.size() - stand_in_suffix.size());
        if (reading_->saves.entry_of(path) == Entry::none ||
            set_aside(path, "was refused before", std::nullopt).state == Kept::State::set_aside) {
            move(stand_in, path);
        }
    }
}

/// A file that can be read is copied, so that dying just now cannot make it look never saved; anything else is moved.
/// What is set aside is the path's stand-in if it has one.
Kept Storage::set_aside(const std::string& path, std::string_view fault, const std::optional<std::string>& bytes) {
    const std::string file = routed(path);
    // The free name is sought by full path and then cut back to one relative to the save folder,
    // slash included.
    const std::string aside = aside_name_for(join_path(save_folder_, file)).substr(save_folder_.size() + 1);
    // A copy that the disk refuses waits with the saves, and goes to the disk before anything that replaces the file.
    const bool is_kept = bytes ? write(aside, *bytes) || is_pending(aside)
                               : disk_->rename(join_path(save_folder_, file), join_path(save_folder_, aside));
    if (is_kept) {
        log_debug(fmt::format("\"{}\" {}, and is kept as \"{}\"", file, fault, aside));
        return {std::nullopt, Kept::State::set_aside};
    }
    const std::string stand_in = stand_in_of(path);
    log_debug(fmt::format("\"{}\" {}, and can be neither read nor set aside: it is kept as \"{}\" instead", path, fault,
                          stand_in));
    stand_ins_[path] = stand_in;
    return {std::nullopt, Kept::State::refused};
}

bool Storage::accepts_save(std::string_view path) {
    if (may_change(path)) return true;
    // Saves for later return nothing, so the refusal is remembered for `flush` to report.
    was_refused_ = true;
    return false;
}

/// Those of the frame's save of the path, made now if need be and kept for the frame's end. None if it has none.
std::optional<std::string> Storage::made_bytes(const std::string& path) {
    auto save = std::ranges::find(deferred_, path, &Deferred::path);
    if (save == deferred_.end() || save->bytes) return save == deferred_.end() ? std::nullopt : save->bytes;
    // True of a removal, and of a save whose bytes are being made at this moment. A maker that
    // reads its own path therefore gets the older content and does not call itself without end.
    if (!save->make_bytes) return std::nullopt;

    // Taken first, since making the bytes may itself read or save.
    const auto make_bytes = std::exchange(save->make_bytes, nullptr);
    const std::uint64_t number = save->number;
    std::string bytes = make_bytes();
    // Looked up again, because the maker may have changed the list and left the old iterator
    // invalid. If the entry is gone, because a commit inside the maker took the frame, it is put
    // back. If its number differs, a newer save has replaced it and keeps its own bytes.
    save = std::ranges::find(deferred_, path, &Deferred::path);
    if (save == deferred_.end()) {
        deferred_.push_back({path, nullptr, bytes, number});
    } else if (save->number == number) {
        save->bytes = bytes;
    }
    return bytes;
}

/// The frame's changes, in the order in which they were asked for, each path once.
Changes Storage::take_frame() {
    Changes changes;
    while (!deferred_.empty()) {
        // Taken off the list first, since making the bytes may itself read or save.
        Deferred save = std::move(deferred_.front());
        // Saves that a maker adds while it runs land in the list and are taken by this same loop,
        // so a maker that asked for another save each time would keep it going.
        deferred_.erase(deferred_.begin());
        if (!save.bytes && save.make_bytes) save.bytes = save.make_bytes();
        // Drops a save whose bytes `made_bytes` is still making; that call puts it back when it is
        // done.
        if (!save.bytes && !save.removes) continue;
        // A later change to a path replaces the earlier one and takes its place at the end.
        std::erase_if(changes, [&](const Change& change) { return change.path == save.path; });
        changes.push_back({std::move(save.path), std::move(save.bytes)});
    }
    return changes;
}

/// In one commit with the frame's saves, which come first.
bool Storage::commit_now(Changes changes) {
    Changes frame = take_frame();
    for (Change& change : changes) {
        // The change asked for now wins over the frame's save of the same path.
        std::erase_if(frame, [&](const Change& earlier) { return earlier.path == change.path; });
        frame.push_back(std::move(change));
    }
    const bool committed = writing_->background.wait_for(writing_->background.add(std::move(frame)));
    take_news();
    return committed;
}

/// The disk's failures are logged when they begin and when they end, and not for every frame in between.
void Storage::take_news() {
    const BackgroundWriter::News news = writing_->background.take_news();
    if (news.failing && !is_failing_) {
        log_debug("Could not save the game. It plays on, and tries again every few seconds");
    } else if (!news.failing && is_failing_) {
        log_debug("The game is saved again");
    }
    is_failing_ = news.failing;
}
