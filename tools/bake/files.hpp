#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Throws when the file cannot be read.
std::string read_whole(const std::filesystem::path& file);

/// Makes the folders, and never leaves half a file. Throws when it cannot.
void write_whole(const std::filesystem::path& file, std::string_view bytes);

/// Sorted paths from the folder, at any depth, without hidden files. A missing folder has none.
std::vector<std::string> files_under(const std::filesystem::path& folder);
