#pragma once

#include <string>
#include <string_view>

/// The one spelling of a path: forward slashes, with no ".", no needless ".." and no slash at the end.
std::string plain_path(std::string_view path);

/// True for a path that is absolute, starts with a drive letter, climbs out with ".." or holds a null character.
bool leaves_save_area(std::string_view path);

/// Whether the path names something below the folder, at any depth. Judged by spelling alone.
bool lies_inside(std::string_view path, std::string_view folder);

/// "sofa.json" for "prefabs/sofa.json".
std::string file_name_of(std::string_view path);

/// "prefabs" for "prefabs/sofa.json", and "" for a bare name.
std::string folder_of(std::string_view path);

/// One slash between the two, and none before a name in the folder "".
std::string join_path(std::string_view folder, std::string_view name);
