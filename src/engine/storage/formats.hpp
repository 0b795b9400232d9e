#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/record.hpp"

/// A protected map's file: `{"crc32":"1a2b3c4d","map":{...}}`, the checksum being that of the map's text.
std::string seal_map(const Record& map);

/// None unless the bytes are exactly what `seal_map` gave.
std::optional<Record> unseal_map(std::string_view bytes);

/// Sections as nested records. Quotes round a value are dropped, and lines that make no sense are skipped.
Record parse_ini(const std::string& text);
