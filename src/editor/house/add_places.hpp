#pragma once

#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/storage/record.hpp"

/// The segments that one side of a floor is meant to hold.
inline constexpr int max_room_width = 8;

/// -1 left of the house's centre column, 1 right of it, and 0 on it.
int side_of(double x);

/// Where the centre of one more room, two segments wide, could go: at the start of the lowest empty floor, and at
/// both ends of each floor below it. A side that is full offers none, unless `beyond_limit`.
std::vector<Vec2> places_to_add(const List& rooms, bool beyond_limit);
