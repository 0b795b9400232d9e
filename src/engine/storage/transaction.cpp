#include "engine/storage/transaction.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>

#include "engine/core/log.hpp"
#include "engine/storage/disk.hpp"
#include "engine/storage/formats.hpp"
#include "engine/storage/paths.hpp"

namespace fs = std::filesystem;

namespace {

std::string draft_of(const std::string& file) {
    return file + std::string(unfinished_suffix);
}

bool set_aside(Disk& disk, const std::string& path) {
    const std::string aside = aside_name_for(path);
    log_debug(fmt::format("\"{}\" stood in the way of a save and is kept as \"{}\"", path, aside));
    return disk.rename(path, aside);
}

/// Leaves every folder between the top and the path a real one or none, so that no change there can lead elsewhere.
bool clear_folders(Disk& disk, const std::string& top, const std::string& path) {
    std::string at = top;
    for (const std::string above = folder_of(path); const auto& part : fs::path(above)) {
        at = join_path(at, part.string());
        const Entry entry = entry_at(at);
        if (entry == Entry::none) break;
        if (entry != Entry::folder) {
            return set_aside(disk, at);
        }
    }
    return true;
}

/// Only a plain file is replaced; anything else in its place is kept under another name.
bool clear_place(Disk& disk, const std::string& file) {
    const Entry entry = entry_at(file);
    return entry == Entry::none || entry == Entry::file || set_aside(disk, file);
}

/// A draft left by a process that died, or planted, goes: a new one is made only where nothing is.
bool clear_draft(Disk& disk, const std::string& draft) {
    const Entry entry = entry_at(draft);
    if (entry == Entry::none) return true;
    return entry == Entry::folder ? set_aside(disk, draft) : disk.remove(draft);
}

bool write_draft(Disk& disk, const std::string& file, std::string_view bytes, bool sync) {
    const std::string draft = draft_of(file);
    return clear_draft(disk, draft) && disk.write(draft, bytes) && (!sync || disk.sync(draft));
}

bool draft_change(Disk& disk, const std::string& top, const Change& change, bool sync) {
    if (!change.bytes) return true;
    return clear_way(disk, top, change.path) && write_draft(disk, join_path(top, change.path), *change.bytes, sync);
}

void throw_away_drafts(Disk& disk, const std::string& top, const Changes& changes) {
    for (const Change& change : changes) {
        if (change.bytes) disk.remove(draft_of(join_path(top, change.path)));
    }
}

/// Some file systems cannot sync a folder, and the files are whole either way.
void sync_folders(Disk& disk, const std::string& top, const Changes& changes) {
    std::set<std::string> folders{top};
    for (const Change& change : changes) folders.insert(folder_of(join_path(top, change.path)));
    for (const std::string& folder : folders) disk.sync(folder);
}

std::string journal_of(const std::string& top) {
    return join_path(top, journal_name);
}

std::string record_of(const Changes& changes) {
    List entries;
    for (const Change& change : changes) entries.push_back(Record{{"path", change.path}, {"removed", !change.bytes}});
    return seal_map(Record{{"changes", entries}});
}

/// The point of no return: once the record is in place, the next start finishes the commit.
bool write_record(Disk& disk, const std::string& top, const Changes& changes, bool sync) {
    const std::string journal = journal_of(top);
    if (!clear_place(disk, journal) || !write_draft(disk, journal, record_of(changes), sync) ||
        !disk.rename(draft_of(journal), journal)) {
        disk.remove(draft_of(journal));
        return false;
    }
    if (sync) disk.sync(top);
    return true;
}

/// A record that came back after a power cut would repeat its removals over newer saves. Some file systems cannot sync
/// a folder, and have no such danger to guard against.
bool remove_record(Disk& disk, const std::string& top, bool sync) {
    if (!disk.remove(journal_of(top))) return false;
    if (sync) disk.sync(top);
    return true;
}

/// Each step can be taken again, so a commit cut short anywhere here is finished by doing this once more.
bool put_in_place(Disk& disk, const std::string& top, const Changes& changes, bool sync) {
    bool done = true;
    for (const Change& change : changes) {
        const std::string file = join_path(top, change.path);
        if (!clear_folders(disk, top, change.path) || !clear_place(disk, file)) {
            done = false;
        } else if (!change.bytes) {
            done = disk.remove(file) && done;
        } else if (entry_at(draft_of(file)) == Entry::file) {
            done = disk.rename(draft_of(file), file) && done;
        }
    }
    if (sync) sync_folders(disk, top, changes);
    return done;
}

/// None when the record is damaged or names a path outside the folder.
std::optional<Changes> read_record(Disk& disk, const std::string& journal) {
    const auto bytes = disk.read(journal);
    const auto record = bytes ? unseal_map(*bytes) : std::nullopt;
    if (!record) return std::nullopt;
    Changes changes;
    for (const Value& entry : record->list("changes")) {
        const std::string path = entry.record().text("path");
        if (leaves_save_area(path) || plain_path(path).empty()) return std::nullopt;
        changes.push_back(
            {plain_path(path), entry.record().flag("removed") ? std::nullopt : std::optional<std::string>("")});
    }
    return changes;
}

bool finish_recorded_commit(Disk& disk, const std::string& top, bool sync) {
    const std::string journal = journal_of(top);
    const Entry entry = entry_at(journal);
    if (entry == Entry::none) return true;
    if (entry != Entry::file) return set_aside(disk, journal);

    const std::optional<Changes> changes = read_record(disk, journal);
    if (!changes) log_debug(fmt::format("The record of a commit is damaged, and the commit is dropped: {}", journal));
    if (changes && !put_in_place(disk, top, *changes, sync)) return false;
    return remove_record(disk, top, sync);
}

void remove_drafts(Disk& disk, const std::string& top) {
    std::error_code error;
    std::vector<std::string> drafts;
    for (fs::recursive_directory_iterator entry(top, error); entry != fs::end(entry); entry.increment(error)) {
        if (entry->path().filename().string().ends_with(unfinished_suffix)) drafts.push_back(entry->path());
    }
    for (const std::string& draft : drafts) clear_draft(disk, draft);
}

}  // namespace

bool commit(Disk& disk, const std::string& folder, const Changes& asked, bool sync) {
    // An earlier commit that was cut short is older than these, so it goes first.
    if (!finish_recorded_commit(disk, folder, sync)) return false;
    Changes changes;
    std::ranges::copy_if(asked, std::back_inserter(changes), [&](const Change& change) {
        return change.bytes || entry_at(join_path(folder, change.path)) != Entry::none;
    });
    const bool drafted =
        std::ranges::all_of(changes, [&](const Change& change) { return draft_change(disk, folder, change, sync); });
    if (!drafted || (changes.size() > 1 && !write_record(disk, folder, changes, sync))) {
        throw_away_drafts(disk, folder, changes);
        return false;
    }
    return put_in_place(disk, folder, changes, sync) && (changes.size() < 2 || remove_record(disk, folder, sync));
}

bool recover(Disk& disk, const std::string& folder, bool sync) {
    if (!finish_recorded_commit(disk, folder, sync)) return false;
    remove_drafts(disk, folder);
    return true;
}

bool clear_way(Disk& disk, const std::string& folder, const std::string& path) {
    const std::string file = join_path(folder, path);
    return clear_folders(disk, folder, path) && disk.make_folders(folder_of(file)) && clear_place(disk, file);
}

std::string aside_name_for(const std::string& file) {
    std::string aside = file + ".damaged";
    for (int number = 2; entry_at(aside) != Entry::none; ++number) aside = fmt::format("{}.damaged{}", file, number);
    return aside;
}
