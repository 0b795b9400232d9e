#include "engine/storage/storage.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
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

struct Storage::Writing {
    Writing(const EngineConfig& config, const std::string& folder)
        : lock(folder),
          disk(config.disk ? config.disk : std::make_shared<Disk>()),
          sync(config.sync_saves),
          background([this, folder](const std::string& path, const std::string& bytes) {
              return write(join_path(folder, path), bytes);
          }) {}

    bool write(const std::string& file, std::string_view bytes) const {
        return write_whole_file(*disk, file, bytes, sync);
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
    if (writing_->lock.is_held_elsewhere()) {
        throw std::runtime_error(fmt::format("Another copy of the game is using the save folder {}", save_folder_));
    }
}

Storage::~Storage() {
    flush();
}

std::optional<std::string> Storage::read(std::string_view path) {
    const std::string plain = plain_path(path);
    const auto save = std::ranges::find(deferred_, plain, &Deferred::path);
    if (save != deferred_.end()) send(save);
    if (auto bytes = writing_->background.unwritten(plain)) return bytes;
    if (is_picked(plain)) return read_whole_file(plain);

    // The first folder that holds a file of that name hides the other, even if the file cannot be read.
    for (const ClosedFolder* place : places_of(plain)) {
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
    auto names = names_in(places_of(plain), plain, Kind::file);
    for (const std::string& path : pending) {
        if (folder_of(path) == plain) names.insert(file_name_of(path));
    }
    std::erase_if(names,
                  [&](const auto& name) { return !name.ends_with(ending) || name.ends_with(unfinished_suffix); });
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
    settle();
    return report(writing_->write(join_path(save_folder_, plain_path(path)), bytes), "write", path);
}

bool Storage::copy(std::string_view from, std::string_view to) {
    const auto bytes = read(from);
    return report(bytes.has_value(), "read", from) && write(to, *bytes);
}

bool Storage::remove(std::string_view path) {
    if (!may_change(path)) return false;
    settle();
    const std::string file = join_path(save_folder_, plain_path(path));
    return report(writing_->disk->remove(good_copy_of(file)) && writing_->disk->remove(file), "remove", path);
}

void Storage::write_later(std::string_view path, std::string bytes) {
    write_later(path, [bytes = std::move(bytes)] { return bytes; });
}

void Storage::write_later(std::string_view path, std::function<std::string()> make_bytes) {
    if (!accepts_save(path)) return;
    std::string plain = plain_path(path);
    std::erase_if(deferred_, [&](const Deferred& save) { return save.path == plain; });
    deferred_.push_back({std::move(plain), std::move(make_bytes)});
}

void Storage::end_frame() {
    while (!deferred_.empty()) send(deferred_.begin());
    for (const std::string& path : writing_->background.take_failures()) {
        log_debug(fmt::format("Could not save \"{}\"", path));
        save_failed_ = true;
    }
}

bool Storage::flush() {
    settle();
    end_frame();
    return !std::exchange(save_failed_, false);
}

std::optional<Record> Storage::read_map(std::string_view path) {
    const std::string plain = plain_path(path);
    if (std::ranges::count(checked_maps_, plain) == 0) checked_maps_.push_back(plain);
    if (!exists(plain)) return std::nullopt;
    if (auto map = unseal(read(plain))) return map;

    auto good_copy = unseal(read(good_copy_of(plain)));
    set_aside(plain);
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
    settle();
    return report(allowed && writing_->write(file, bytes), "write to the project", path);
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
    auto paths = writing_->background.unwritten_paths();
    for (const Deferred& save : deferred_) paths.push_back(save.path);
    return paths;
}

bool Storage::accepts_save(std::string_view path) {
    if (may_change(path)) return true;
    save_failed_ = true;
    return false;
}

void Storage::send(std::vector<Deferred>::iterator save) {
    // Taken off the list first, since making the bytes may itself read or save.
    const Deferred taken = std::move(*save);
    deferred_.erase(save);
    writing_->background.add(taken.path, taken.make_bytes());
}

void Storage::settle() {
    end_frame();
    writing_->background.wait();
}

/// Copied rather than moved where the disk allows, so that dying just now cannot make the map look never saved.
void Storage::set_aside(const std::string& path) {
    const std::string file = join_path(save_folder_, path);
    if (leaves_save_area(path) || !is_file(file)) return;
    std::string aside = path + ".damaged";
    for (int number = 2; exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    log_debug(fmt::format("\"{}\" is damaged and is kept as \"{}\"", path, aside));

    const bool copied = unseal(read(good_copy_of(path))) && copy(path, aside);
    if (copied) return;
    settle();
    writing_->disk->rename(file, join_path(save_folder_, aside));
}
