/*
 * Finds the `Key` that belongs to a name from SDL. The main table is searched first, where a
 * name's index is the key's number, and then a short list of second names for keys that the table
 * already has.
 */
#include "engine/platform/key_names.hpp"

#include <SDL.h>

#include <iterator>

namespace {

/// In the order of `Key`.
// clang-format off
constexpr const char* names[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4",
    "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown", "Insert", "Delete",
    "Backspace", "Tab", "Return", "Escape", "Space", "=", "-", "Keypad +", "Keypad -",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
};
// clang-format on
static_assert(std::size(names) == key_count);

constexpr std::pair<const char*, Key> other_names[] = {
    {"AC Back", Key::backspace}, {"Keypad Enter", Key::enter}, {"+", Key::plus}};

}  // namespace

std::optional<Key> key_named(const std::string& name) {
    for (int key = 0; key < key_count; ++key) {
        // "c" matches "C" at index 2, which is `Key::c`. The assertion on the table checks only
        // how many names there are, so a wrong order would compile and give wrong keys.
        if (SDL_strcasecmp(name.c_str(), names[key]) == 0) return static_cast<Key>(key);
    }
    for (const auto& [other_name, key] : other_names) {
        // Unlike the table's names, these must match in case.
        if (name == other_name) return key;
    }
    return std::nullopt;
}
