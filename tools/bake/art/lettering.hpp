#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/geometry.hpp"

inline constexpr std::array<std::string_view, 8> languages = {"en", "fr", "ru", "tr", "es", "uk", "pt", "de"};

/// One text, by language.
using Translations = std::map<std::string, std::string, std::less<>>;
/// By key.
using Lettering = std::map<std::string, Translations>;

/// Reads tab-separated rows. A row with the key "key" names the columns. Throws when a row is short or repeated.
Lettering parse_lettering(std::string_view table);

/// The outlines of a text as SVG path data: wrapped, centred in the box, and shrunk until it fits.
std::string lettered_path(const std::string& text, const Rect& box, double font_size);
