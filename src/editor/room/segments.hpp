#pragma once

#include <string>
#include <string_view>

#include "engine/world/kind.hpp"

// The strip of wall and floor segments in the room editor. It is always centred on the room's origin.

inline constexpr int most_segments = 10;

/// A wall, a floor or a plain editor item, by the folder that the prefab lies in.
Kind editor_kind_of(std::string_view prefab_path);

/// Moves the segments that there are into place, and adds plain ones up to `count`.
void spawn_bgs(int count);
/// Shrinking starts again from plain segments. The items keep their distance from the left end.
void resize_strip(int old_count, int count);
/// Gives a wall's prefab to every wall, and any other to every floor.
void change_segments(const std::string& prefab_path);
