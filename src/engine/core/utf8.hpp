#pragma once

#include <string_view>

/// Where the letter after or before the one at a byte begins.
size_t next_letter(std::string_view text, size_t at);
size_t previous_letter(std::string_view text, size_t at);
