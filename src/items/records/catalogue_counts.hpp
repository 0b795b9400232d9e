#pragma once

#include <limits>
#include <string_view>

#include "engine/storage/record.hpp"

class obj_item;

// The player's stock of decor and skins, by prefab path. Every change is saved once the tutorial is over.

inline constexpr double unlimited_stock = std::numeric_limits<double>::infinity();

/// 0 for a path that was never stocked.
double catalogue_count(std::string_view path);

/// Adds `delta` to the count, or with `set` replaces it. An unlimited count stays.
void _SkinChangeCount(std::string_view path, double delta, bool set = false);
void SkinUseSkin(std::string_view path);
void SkinUnUseSkin(std::string_view path);

/// One more of a list entry's "_path"; with `cap`, one at the most.
void addItemDataToPlanshet(const Value& entry, bool cap = false);
void removeItemDataFromPlanshet(const Value& entry);
void addInstanceToPlanshet(const obj_item* item);
