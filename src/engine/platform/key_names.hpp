#pragma once

#include <optional>
#include <string>

#include "engine/input/keys.hpp"

/// By SDL's name for it, such as "Backspace" or "Left Ctrl"; none for a key that the game has no use for.
std::optional<Key> key_named(const std::string& name);
