#include "engine/storage/storage.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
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

std::string full_path(const fs::path& folder) {
    return folder.empty() ? "" : plain_path(fs::absolute(folder).string());
}

bool is_file(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool is_folder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

using Kind = ClosedFolder::Kind;

std::set<std::string> names_in(const std::vector<const ClosedFolder*>& places, const std::string& folder, Kind kind) {
    std::set<std::string> names;
    for (const ClosedFolder* place : places) {
        for (std::string& name : place->names_in(folder, kind)) names.insert(std::move(name));
    }
    return names;
}

/// Where a file at that path is first found, if anywhere.
const ClosedFolder* holder_of(const std::vector<const ClosedFolder*>& places, const std::string& path) {
    const auto place =
        std::ranges::find_if(places, [&](const ClosedFolder* folder) { return folder->kind_of(path) == Kind::file; });
    return place == places.end() ? nullptr : *place;
}

bool may_change(std::string_view path) {
    if (!leaves_save_area(path) && !plain_path(path).empty()) return true;
    log_debug(fmt::format("Refused to change \"{}\": it is not in the save area", path));
    return false;
}

bool report(bool done, std::string_view action, std::string_view path) {
    if (!done) log_debug(fmt::format("Could not {} \"{}\"", action, path));
    return done;
}

std::string good_copy_of(std::string_view path) {
    return fmt::format("{}.good", path);
}

std::optional<Record> unseal(const std::optional<std::string>& bytes) {
    return bytes ? unseal_map(*bytes) : std::nullopt;
}

/// Something other than a plain file at the path itself, such as a folder, a pipe or a link.
bool is_out_of_place(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool is_plain_file(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// A link or anything else that stands in the way is set aside, never written through.
void clear_way(const std::string& path, mode_t type) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) != type) {
        std::rename(path.c_str(), aside_name_for(path).c_str());
    }
}

constexpr std::chrono::seconds retry_saves_after{3};

void require_folders(const std::string& data, const std::string& saves) {
    if (!is_folder(data)) throw std::runtime_error(fmt::format("The game's data folder is missing: {}", data));
    if (!Disk().make_folders(saves) || access(saves.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(fmt::format("The save folder cannot be written: {}", saves));
    }
}

}  // namespace

struct Storage::Reading {
    Reading(const std::string& save_folder, const std::string& data_folder) : saves(save_folder), data(data_folder) {}

    ClosedFolder saves;
    ClosedFolder data;
    std::vector<std::string> picked_files;
    std::set<std::string> refused_paths;
};

/// Changes with absolute paths are the project's; each goes alone into its own folder.
struct Storage::Writing {
    Writing(const EngineConfig& config, const std::string& folder)
        : lock(folder),
          disk(config.disk ? config.disk : std::make_shared<Disk>()),
          sync(config.sync_saves),
          background([this, folder](const Changes& changes) { return commit_all(folder, changes); },
                     [this, folder] { recover(*disk, folder, sync); }, retry_saves_after) {}

    bool commit_all(const std::string& folder, const Changes& changes) const {
        Changes saves;
        bool committed = true;
        for (const Change& change : changes) {
            if (!change.path.starts_with('/')) {
                saves.push_back(change);
            } else {
                const Change alone{file_name_of(change.path), change.bytes};
                committed = commit(*disk, folder_of(change.path), {alone}, sync) && committed;
            }
        }
        return commit(*disk, folder, saves, sync) && committed;
    }

    FolderLock lock;
    std::shared_ptr<Disk> disk;
    bool sync;
    BackgroundWriter background;
};

Storage::Storage(const EngineConfig& config)
    : data_folder_(full_path(config.data_dir)),
      save_folder_(full_path(config.save_dir)),
      project_folder_(full_path(config.project_dir)) {
    require_folders(data_folder_, save_folder_);
    reading_ = std::make_unique<Reading>(save_folder_, data_folder_);
    writing_ = std::make_unique<Writing>(config, save_folder_);
    // A commit cut short is finished before anything is read.
    writing_->background.wait();
}

Storage::~Storage() {
    flush();
}

std::optional<std::string> Storage::read(std::string_view path) {
    const std::string plain = plain_path(path);
    if (auto bytes = made_bytes(plain)) return bytes;
    // A removal that waits uncovers the shipped file.
    const bool is_removed = std::ranges::count(removed_paths(), plain) > 0;
    if (const auto change = writing_->background.unwritten(plain); change && change->bytes && !is_removed) {
        return change->bytes;
    }
    if (is_picked(plain)) return read_whole_file(plain);

    // The first folder that holds a file of that name hides the other, even if the file cannot be read.
    for (const ClosedFolder* place : places_of(plain)) {
        if (is_removed && place == &reading_->saves) continue;
        if (auto bytes = place->read(plain)) return bytes;
        if (place->kind_of(plain) == Kind::file) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Value> Storage::read_json(std::string_view path) {
    const auto text = read(path);
    return text ? parse_json(*text) : std::nullopt;
}

Record Storage::read_ini(std::string_view path) {
    return parse_ini(read(path).value_or(""));
}

bool Storage::exists(std::string_view path) const {
    const std::string plain = plain_path(path);
    if (std::ranges::count(pending_paths(), plain) > 0) return true;
    if (std::ranges::count(removed_paths(), plain) > 0) return ships(plain);
    return is_picked(plain) ? is_file(plain) : holder_of(places_of(plain), plain) != nullptr;
}

bool Storage::ships(std::string_view path) const {
    const std::string plain = plain_path(path);
    return !places_of(plain).empty() && reading_->data.kind_of(plain) == Kind::file;
}

bool Storage::folder_exists(std::string_view path) const {
    const std::string plain = plain_path(path);
    const auto is_inside = [&](const std::string& pending) { return lies_inside(pending, plain); };
    const auto holds_it = [&](const ClosedFolder* folder) { return folder->kind_of(plain) == Kind::folder; };
    return std::ranges::any_of(pending_paths(), is_inside) || std::ranges::any_of(places_of(plain), holds_it);
}

std::vector<std::string> Storage::files_in(std::string_view folder, std::string_view ending) const {
    const std::string plain = plain_path(folder);
    // Pending saves are noted first: one that is finished meanwhile is then found on the disk.
    const auto pending = pending_paths();
    const auto removed = removed_paths();
    auto names = names_in(places_of(plain), plain, Kind::file);
    for (const std::string& path : removed) {
        if (folder_of(path) == plain && !ships(path)) names.erase(file_name_of(path));
    }
    for (const std::string& path : pending) {
        if (folder_of(path) == plain) names.insert(file_name_of(path));
    }
    std::erase_if(names, [&](const auto& name) {
        return !name.ends_with(ending) || name.ends_with(unfinished_suffix) || (plain.empty() && name == journal_name);
    });
    return {names.begin(), names.end()};
}

std::vector<std::string> Storage::folders_in(std::string_view folder) const {
    const std::string plain = plain_path(folder);
    const auto pending = pending_paths();
    auto names = names_in(places_of(plain), plain, Kind::folder);
    for (const std::string& path : pending) {
        for (std::string above = folder_of(path); !above.empty(); above = folder_of(above)) {
            if (folder_of(above) == plain) names.insert(file_name_of(above));
        }
    }
    return {names.begin(), names.end()};
}

bool Storage::write(std::string_view path, std::string_view bytes) {
    if (!may_change(path)) return false;
    return report(commit_now({{plain_path(path), std::string(bytes)}}), "write", path);
}

bool Storage::copy(std::string_view from, std::string_view to) {
    const auto bytes = read(from);
    return report(bytes.has_value(), "read", from) && write(to, *bytes);
}

bool Storage::remove(std::string_view path) {
    if (!may_change(path)) return false;
    const std::string plain = plain_path(path);
    return report(commit_now({{good_copy_of(plain), std::nullopt}, {plain, std::nullopt}}), "remove", path);
}

bool Storage::move(std::string_view from, std::string_view to) {
    const auto bytes = read(from);
    if (!report(bytes.has_value(), "read", from) || !may_change(from) || !may_change(to)) return false;
    const std::string plain = plain_path(from);
    return report(commit_now({{good_copy_of(plain), std::nullopt}, {plain, std::nullopt}, {plain_path(to), *bytes}}),
                  "move", from);
}

void Storage::write_later(std::string_view path, std::string bytes) {
    write_later(path, [bytes = std::move(bytes)] { return bytes; });
}

void Storage::write_later(std::string_view path, std::function<std::string()> make_bytes) {
    if (!accepts_save(path)) return;
    std::string plain = plain_path(path);
    std::erase_if(deferred_, [&](const Deferred& save) { return save.path == plain; });
    deferred_.push_back({std::move(plain), std::move(make_bytes), std::nullopt, ++saves_asked_});
}

void Storage::remove_later(std::string_view path) {
    if (!accepts_save(path)) return;
    const std::string plain = plain_path(path);
    for (const std::string& removed : {good_copy_of(plain), plain}) {
        std::erase_if(deferred_, [&](const Deferred& save) { return save.path == removed; });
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
    return on_disk && !std::exchange(was_refused_, false);
}

std::optional<Record> Storage::read_map(std::string_view path) {
    const std::string plain = plain_path(path);
    if (std::ranges::count(checked_maps_, plain) == 0) checked_maps_.push_back(plain);
    const std::string file = join_path(save_folder_, plain);
    const bool is_pending = std::ranges::count(pending_paths(), plain) > 0;
    const bool is_in_the_way = !is_pending && !leaves_save_area(plain) && is_out_of_place(file);
    const auto bytes = read(plain);
    if (auto map = unseal(bytes)) return map;

    // A folder, a pipe or a link in its place is set aside by the next save.
    auto good_copy = unseal(read(good_copy_of(plain)));
    if (!good_copy && !bytes && !is_in_the_way) return std::nullopt;
    if (bytes && !is_pending && is_plain_file(file)) keep_aside(plain, *bytes);
    if (good_copy) write(plain, seal_map(*good_copy));
    return good_copy;
}

void Storage::write_map(std::string_view path, const Record& map) {
    if (!accepts_save(path)) return;
    // Reading is what sets a damaged file aside.
    if (std::ranges::count(checked_maps_, plain_path(path)) == 0) read_map(path);
    const std::string bytes = seal_map(map);
    write_later(path, bytes);
    write_later(good_copy_of(path), bytes);
}

void Storage::append_to_log(std::string_view path, std::string_view text, std::uintmax_t largest) {
    if (!may_change(path)) return;
    const std::string file = join_path(save_folder_, plain_path(path));
    std::string folder = save_folder_;
    for (const auto& part : fs::path(folder_of(plain_path(path)))) {
        folder = join_path(folder, part.string());
        clear_way(folder, S_IFDIR);
        mkdir(folder.c_str(), 0755);
    }
    clear_way(file, S_IFREG);
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && std::cmp_greater_equal(status.st_size, largest)) {
        std::rename(file.c_str(), (file + ".old").c_str());
    }
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(descriptor, text.data(), text.size());
    close(descriptor);
}

std::string Storage::relative(std::string_view path) const {
    std::string plain = plain_path(path);
    for (const std::string& folder : {save_folder_, data_folder_}) {
        if (plain == folder) return "";
        if (lies_inside(plain, folder)) return plain.substr(folder.size() + 1);
    }
    return plain;
}

bool Storage::write_to_project(std::string_view path, std::string_view bytes) {
    const std::string file = plain_path((fs::path(project_folder_) / plain_path(path)).string());
    const bool allowed = is_folder(project_folder_) && lies_inside(file, project_folder_);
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
    if (plain.starts_with('/') && !is_picked(plain)) reading_->picked_files.push_back(std::move(plain));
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
        const bool has_ending = ending != std::string::npos && ending > file.rfind('/');
        return path == file ||
               (has_ending && folder_of(path) == folder_of(file) && path.starts_with(file.substr(0, ending + 1)));
    });
}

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

bool Storage::accepts_save(std::string_view path) {
    if (may_change(path)) return true;
    was_refused_ = true;
    return false;
}

/// Those of the frame's save of the path, made now if need be and kept for the frame's end. None if it has none.
std::optional<std::string> Storage::made_bytes(const std::string& path) {
    auto save = std::ranges::find(deferred_, path, &Deferred::path);
    if (save == deferred_.end() || save->bytes) return save == deferred_.end() ? std::nullopt : save->bytes;
    if (!save->make_bytes) return std::nullopt;

    // Taken first, since making the bytes may itself read or save.
    const auto make_bytes = std::exchange(save->make_bytes, nullptr);
    const std::uint64_t number = save->number;
    std::string bytes = make_bytes();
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
        deferred_.erase(deferred_.begin());
        if (!save.bytes && save.make_bytes) save.bytes = save.make_bytes();
        if (!save.bytes && !save.removes) continue;
        std::erase_if(changes, [&](const Change& change) { return change.path == save.path; });
        changes.push_back({std::move(save.path), std::move(save.bytes)});
    }
    return changes;
}

/// In one commit with the frame's saves, which come first.
bool Storage::commit_now(Changes changes) {
    Changes frame = take_frame();
    for (Change& change : changes) {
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

/// Kept as a copy, so that dying just now cannot make the map look never saved.
void Storage::keep_aside(const std::string& path, const std::string& bytes) {
    const std::string aside = aside_name_for(join_path(save_folder_, path)).substr(save_folder_.size() + 1);
    log_debug(fmt::format("\"{}\" is damaged and is kept as \"{}\"", path, aside));
    write(aside, bytes);
}
