#pragma once

#include <string_view>

#include "engine/storage/record.hpp"

/// Opens the dialog, list or handle that edits this key of a prefab's record, or just flips its value.
/// False for a key that has no editor.
bool open_key_editor(Record prefab, std::string_view key);
