/*
 * Steps through UTF-8 by code point, passing over continuation bytes, those whose top bits are 10,
 * and stopping at the text's ends.
 */
#include "engine/core/utf8.hpp"

namespace {

bool is_inside_letter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

size_t next_letter(std::string_view text, size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && is_inside_letter(text[at])) ++at;
    return at;
}

size_t previous_letter(std::string_view text, size_t at) {
    if (at > 0) --at;
    while (at > 0 && is_inside_letter(text[at])) --at;
    return at;
}
