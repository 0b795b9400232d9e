#pragma once

#include <string>
#include <vector>

#include "engine/graphics/bitmap.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/storage/record.hpp"

/// Paths are from the baked data folder, with either kind of slash. What cannot be read throws, naming the path.
std::string shipped_bytes(const std::string& path);
Record shipped_record(const std::string& path);
const Bitmap& shipped_picture(const std::string& path);
const Rig& shipped_rig(const std::string& path);

/// Whole paths, at any depth.
std::vector<std::string> shipped_under(const std::string& folder);

/// Around a picture or a resting skeleton, from its origin.
Rect box_of(const std::string& sprite);

std::vector<Record> records_in(const List& list);
bool lists(const List& list, const Value& wanted);

/// Every name in a text of patterns with spaces between them. `{a,b}` is each of those, `{01..12}` each number with
/// as many digits, and `{L}` each language.
std::vector<std::string> spelled_out(const std::string& patterns);
