#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.hpp"

/// Any JSON file of the game. One that is missing, empty or broken gives an empty record.
Record get_prefab_data(std::string_view path);

/// As one line of JSON. False when the write failed.
bool save_struct(const Record& record, std::string_view path);
/// The record on the file's first line.
std::optional<Record> load_struct(std::string_view path);

/// "" for a missing file.
std::string file_read_text(std::string_view path);
bool file_write_text(std::string_view path, std::string_view text);

/// Lines end in LF or in CR LF.
std::vector<std::string> text_read_lines(std::string_view text);
/// Every line ends in CR LF.
std::string text_write_lines(const std::vector<std::string>& lines);
