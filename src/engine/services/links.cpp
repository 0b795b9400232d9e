/*
 * Checks a link's scheme and letters, then notes it in the journal if there is one, or else gives
 * it to SDL.
 */
#include "engine/services/links.hpp"

#include <SDL_misc.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/journal.hpp"
#include "engine/core/log.hpp"

namespace {

constexpr std::array schemes{"https://", "mailto:", "market://", "itms-apps://"};

bool is_allowed(std::string_view link) {
    return std::ranges::any_of(schemes, [&](const char* scheme) { return link.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

void Links::open(std::string_view link) {
    if (!is_allowed(link)) {
        log_debug(fmt::format("Refused to open the link \"{}\"", link));
    } else if (journal()) {
        journal()->links.emplace_back(link);
    } else {
        hand_to_system(std::string(link));
    }
}

/// SDL passes the link to the system's opener as one argument, with no shell between.
void Links::hand_to_system(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) log_debug(fmt::format("Could not open the link \"{}\"", link));
}
