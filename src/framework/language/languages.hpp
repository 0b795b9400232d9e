#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr std::array<std::string_view, 8> interface_languages{"en", "fr", "ru", "tr", "es", "uk", "pt", "de"};

/// Stands for the language until one is chosen.
inline constexpr std::string_view no_language = "XX";

bool is_language_chosen();

/// The code under which a device language's voice pack would be listed: "pt" for "PT-br".
std::string get_lang(std::string_view device_language);

/// The picture of a language's button.
std::string flag_path(std::string_view code);
