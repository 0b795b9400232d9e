/*
 * Tells whether a language is chosen, and derives pack codes and flag paths from language names.
 */
#include "framework/language/languages.hpp"

#include <cctype>

#include "framework/globals.hpp"

bool is_language_chosen() {
    return global().current_mod != no_language;
}

std::string get_lang(std::string_view device_language) {
    std::string code(device_language.substr(0, 2));
    // The inner cast is needed because `std::tolower` is undefined for negative values other than
    // EOF.
    for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return code;
}

std::string flag_path(std::string_view code) {
    return "lang/spr_lang_" + std::string(code) + ".png";
}
