#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A number as it stands in keys and file names: whole without decimals, else with exactly two.
std::string number_text(double value);

/// None unless the whole text is a number.
std::optional<double> parse_number(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view text, char separator);
