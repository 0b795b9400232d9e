#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.hpp"

inline constexpr std::string_view prefabs_folder = "prefabs/";
inline constexpr std::string_view rooms_folder = "default/rooms/";

/// A file that is going to be written back. A missing or empty one gives an empty record. One that holds anything
/// but a record gives none and a line in the log, and must not be written over.
std::optional<Record> read_for_editing(std::string_view path);
/// As one line of JSON. A failure is logged with the path.
bool write_edited(const Record& record, std::string_view path);

/// The file dialogs. Each gives "" when it is cancelled.
std::string choose_sprite_file();
std::string choose_prefab_file();

/// Asks whether to do a long job, and tells afterwards how long it took. False when the answer was no.
bool confirm_and_time(const std::function<void()>& job);

/// The paths of the JSON files and of the folders, which end in "/", in that sub-folder of the prefabs or the rooms.
std::vector<std::string> get_exists_prefabs_list(std::string_view sub_folder = "");
std::vector<std::string> get_exists_rooms_list(std::string_view sub_folder = "");
/// The files at any depth, shallowest first.
std::vector<std::string> get_files_recursive_list(std::string_view root = prefabs_folder,
                                                  std::string_view ending = ".json");

/// A file, a folder or the way up, as a browser lists it.
struct FileRow {
    bool is_folder = false;
    /// A file's record, with "path" as it is listed and "sprite" for its thumbnail. A folder has only those two.
    Record data;

    std::string path() const { return data.text("path"); }
    std::string sprite() const { return data.text("sprite", "spr_gear"); }
    std::string skin() const { return data.text("animation_skin"); }
};

/// The way up, the folders by name, then the files that hold a record.
std::vector<FileRow> read_file_rows(const std::vector<std::string>& entries, std::string_view default_sprite,
                                    const std::vector<std::string>& exclude_folders = {});
/// The sub-folder of `root` that a folder row leads to from the sub-folder `from`.
std::string folder_behind(const FileRow& row, std::string_view root, std::string_view from);
