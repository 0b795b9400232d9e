#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/world/kind.hpp"

/// Distinct random integers from `low` to `high`, as many as asked for or as there are; none for no integers.
std::optional<std::vector<int>> irandom_arr(int low, int high, int count);

/// A random integer from 0 to `high` that is not among the first `count` excluded ones; -1 when none is left.
int irandom_ex_(int high, std::span<const int> excluded, int count);
int irandom_ex(int high, const std::vector<int>& excluded);

/// How far `value` lies along the way from `low` to `high`, from 0 to 1.
double lecf(double low, double high, double value);

/// Brings the value into the cycle from 0 to `high`.
double wrap(double value, double high);

/// The factor that shrinks something of that size into the room. It never enlarges.
double scale_to_fit(Vec2 size, Vec2 room);

/// The first point of a grid, column by column, at which no instance of the kind lies.
std::optional<Vec2> place_btn_grid(Vec2 corner, Vec2 step, int columns, int rows, Kind kind);
