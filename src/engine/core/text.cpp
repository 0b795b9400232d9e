/*
 * Turns numbers into text and back, and replaces or splits within strings; the functions share no
 * state and return results that own their text.
 */
#include "engine/core/text.hpp"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/math.hpp"

std::string number_text(double value) {
    // Adding zero turns -0 into 0.
    const double whole = std::round(value) + 0.0;
    // 2.000001 gives "2", and 2.5 gives "2.50".
    return nearly(value, whole) ? fmt::format("{:.0f}", whole) : fmt::format("{:.2f}", value);
}

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // Ignores the locale, so the decimal sign is always a point. Leading spaces and a plus sign
    // are refused.
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || std::isnan(value)) return std::nullopt;
    return value;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes on behind each match, so inserted text is not searched again. An empty pattern changes
    // nothing.
    for (size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t found = 0; (found = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // The rest is a piece even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}
