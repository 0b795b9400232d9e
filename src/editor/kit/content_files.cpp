/*
 * Reads and writes the records that editors change, and lists content folders for the file
 * browsers. A listing starts as plain paths, in which a final "/" marks a folder; read_file_rows
 * turns them into rows, and folder_behind turns a chosen folder row into the sub-folder to list
 * next. Code that edits a file should call write_edited only if read_for_editing gave it a record.
 */
#include "editor/kit/content_files.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/clock.hpp"
#include "engine/core/text.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/text_files.hpp"

namespace {

// The path of the first row in each listing. folder_behind knows the way up by this text alone.
constexpr std::string_view way_up = "...";

// Names are joined straight to `folder`, so it has to end in "/". The ending filters the files but
// not the folders.
std::vector<std::string> entries_of(const std::string& folder, std::string_view ending = ".json") {
    std::vector<std::string> entries;
    for (const std::string& name : storage().folders_in(folder)) entries.push_back(folder + name + "/");
    for (const std::string& name : storage().files_in(folder, ending)) entries.push_back(folder + name);
    return entries;
}

FileRow folder_row(std::string_view path) {
    return {true, {{"path", path}, {"sprite", "sprites\\misc\\folder_spr.png"}}};
}

bool sorts_before(const FileRow& a, const FileRow& b) {
    // std::tolower is undefined for negative values, which a plain char can have outside ASCII,
    // hence the unsigned parameter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a.path(), b.path(), {}, lower, lower);
}

}  // namespace

std::optional<Record> read_for_editing(std::string_view path) {
    const std::string text = file_read_text(path);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return Record();
    const std::optional<Value> value = parse_json(text);
    if (value && value->is_record()) return value->record();
    sd("File does not parse, and is left as it is:", path);
    return std::nullopt;
}

bool write_edited(const Record& record, std::string_view path) {
    const bool is_written = save_struct(record, path);
    if (!is_written) sd("File was not saved:", path);
    return is_written;
}

std::string choose_sprite_file() {
    return prompts().choose_file("Choose sprite", "file|*.png;*.json", "sprites/items");
}

std::string choose_prefab_file() {
    return prompts().choose_file("Choose prefab", "file|*.json", prefabs_folder);
}

bool confirm_and_time(const std::function<void()>& job) {
    if (!prompts().question("Точно?")) return false;
    // Taken after the answer, so that the time spent on the question is not counted. The result is
    // shown in seconds.
    const double start = game_clock().milliseconds();
    job();
    prompts().question("Готово за " + number_text((game_clock().milliseconds() - start) / 1000));
    return true;
}

std::vector<std::string> get_exists_prefabs_list(std::string_view sub_folder) {
    return entries_of(std::string(prefabs_folder).append(sub_folder));
}

std::vector<std::string> get_exists_rooms_list(std::string_view sub_folder) {
    return entries_of(std::string(rooms_folder).append(sub_folder));
}

std::vector<std::string> get_files_recursive_list(std::string_view root, std::string_view ending) {
    std::vector<std::string> files;
    std::vector<std::string> folders{std::string(root)};
    // The list of folders grows while it is walked, so it is read by index: push_back may
    // invalidate an iterator. Folders found are appended, which gives the order by depth.
    for (size_t next = 0; next < folders.size(); ++next) {
        for (const std::string& entry : entries_of(folders[next], ending)) {
            (entry.ends_with('/') ? folders : files).push_back(entry);
        }
    }
    return files;
}

std::vector<FileRow> read_file_rows(const std::vector<std::string>& entries, std::string_view default_sprite,
                                    const std::vector<std::string>& exclude_folders) {
    std::vector<FileRow> rows{folder_row(way_up)};
    std::vector<FileRow> files;
    for (const std::string& entry : entries) {
        if (entry.ends_with('/')) {
            // The comparison is with the whole path, so an excluded folder has to be given with
            // its root and the final "/".
            if (!array_contains(exclude_folders, entry)) rows.push_back(folder_row(entry));
        } else if (Record data = get_prefab_data(entry); !data.empty()) {
            // A file without a record is left out of the list. The default picture is used only
            // where the record names none, while "path" is overwritten with the place the file was
            // found in.
            data.set_if_absent("sprite", default_sprite);
            data.set("path", entry);
            files.push_back({false, data});
        }
    }
    // Sorting starts at the second row to keep the way up on top. The files are added afterwards,
    // in the order they came in.
    std::sort(rows.begin() + 1, rows.end(), sorts_before);
    rows.insert(rows.end(), files.begin(), files.end());
    return rows;
}

std::string folder_behind(const FileRow& row, std::string_view root, std::string_view from) {
    // With the root "prefabs/", the row "prefabs/a/b/" gives "a/b/". Only the root's length is
    // used, so the row has to lie under it. An empty result means the root itself and gets no
    // slash.
    std::string folder = row.path() == way_up ? folder_of(plain_path(from)) : row.path().substr(root.size());
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    sd("onclick", "path_full", row.path());
    sd("onclick", "path_final", folder);
    return folder;
}
