#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 10> loc_key{
    "ok", "yes", "no", "no_internet", "exit", "rate_us", "leave_feedback", "like_game", "rate_it", "other_games"};

/// Every built-in text in one language.
struct Translation {
    std::string_view language;
    /// In the order of `loc_key`.
    std::array<std::string_view, loc_key.size()> loc_val;
    /// The links' labels; empty where they are shown in English.
    std::string_view terms_of_use = {};
    std::string_view privacy_policy = {};
};

/// English for a language that has none.
const Translation& translation_for(std::string_view language);
