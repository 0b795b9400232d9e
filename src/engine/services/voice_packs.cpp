/*
 * Imitates a download by copying a pack from below "packs" to the folder it fills. `download`
 * lists the files and adds up their sizes, then each `update` copies one and reports progress.
 * `finish` clears that state and queues the closing record, whether the copy succeeded or failed.
 */
#include "engine/services/voice_packs.hpp"

#include <algorithm>
#include <set>

#include "engine/services/services.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"

namespace {

std::string source_of(std::string_view path) {
    return join_path("packs", path);
}

/// By the paths that they are to have once fetched.
std::vector<std::string> files_of(std::string_view pack) {
    // The names come from the source folder, so this lists what a pack should hold, whether or not
    // it has been fetched.
    auto files = storage().files_in(source_of(pack));
    for (std::string& file : files) file = join_path(pack, file);
    return files;
}

std::string reply(std::string_view result) {
    return to_json(Record{{"r", result}});
}

}  // namespace

std::vector<std::string> VoicePacks::list(std::string_view folder) const {
    // A pack found in both places is named once, and the set also sorts the names.
    std::set<std::string> names;
    for (const std::string& place : {std::string(folder), source_of(folder)}) {
        for (const std::string& name : storage().folders_in(place)) names.insert(name);
    }
    return {names.begin(), names.end()};
}

std::string VoicePacks::check(std::string_view pack) const {
    const auto is_fetched = [](const std::string& file) { return storage().exists(file); };
    // With no files under "packs" the second test holds by itself, so a pack shipped in its place
    // needs only its folder.
    return reply(storage().folder_exists(pack) && std::ranges::all_of(files_of(pack), is_fetched) ? "ready"
                                                                                                  : "missing");
}

std::string VoicePacks::download(std::string_view pack) {
    // Comes before the checks, so a running download stops even if the new one is refused.
    cancel();
    const auto files = files_of(pack);
    if (!services().device.online || leaves_save_area(pack)) return reply("error");
    if (files.empty()) {
        if (!storage().folder_exists(pack)) return reply("error");
        // Nothing is left to copy, so the closing record is queued at once and `update` stays
        // idle.
        finish("complete");
    }
    files_left_ = files;
    for (const std::string& file : files) total_size_ += storage().read(source_of(file)).value_or("").size();
    return reply("start");
}

void VoicePacks::cancel() {
    files_left_.clear();
    total_size_ = downloaded_size_ = 0;
}

void VoicePacks::update() {
    if (files_left_.empty()) return;
    const auto bytes = storage().read(source_of(files_left_.back()));
    // One failed file ends the whole download; files already copied stay where they are.
    if (!services().device.online || !bytes || !storage().write(files_left_.back(), *bytes)) return finish("error");

    files_left_.pop_back();
    downloaded_size_ += bytes->size();
    services().deliver({{"id", answer_id},
                        {"status", "download"},
                        {"total_size", total_size_},
                        {"downloaded_size", downloaded_size_}});
    // The last file thus brings two records in one frame, its progress and then "complete".
    if (files_left_.empty()) finish("complete");
}

void VoicePacks::finish(std::string_view status) {
    // Resets the list and the sizes first, so that the next `update` has nothing to go on with.
    cancel();
    services().deliver({{"id", answer_id}, {"status", status}});
}
