#include "engine/storage/paths.hpp"

#include <filesystem>

#include "engine/core/text.hpp"

std::string plain_path(std::string_view path) {
    std::string plain = std::filesystem::path(replace_all(path, "\\", "/")).lexically_normal().string();
    if (plain.size() > 1 && plain.ends_with('/')) plain.pop_back();
    return plain == "." ? "" : plain;
}

bool leaves_save_area(std::string_view path) {
    const std::string plain = plain_path(path);
    const bool has_drive = plain.size() > 1 && plain[1] == ':';
    const bool climbs_out = plain == ".." || plain.starts_with("../");
    return plain.starts_with('/') || has_drive || climbs_out || path.find('\0') != std::string_view::npos;
}

bool lies_inside(std::string_view path, std::string_view folder) {
    const std::string plain = plain_path(path);
    const std::string start = join_path(plain_path(folder), "");
    return plain.size() > start.size() && plain.starts_with(start) && !leaves_save_area(plain.substr(start.size()));
}

std::string file_name_of(std::string_view path) {
    return std::filesystem::path(plain_path(path)).filename().string();
}

std::string folder_of(std::string_view path) {
    return std::filesystem::path(plain_path(path)).parent_path().string();
}

std::string join_path(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}
