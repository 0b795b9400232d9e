#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Depth units to a level.
inline constexpr double depth_step = 100;
/// The floor scene is laid out in rows of this height, one to a storey.
inline constexpr double storey_height = 800;

constexpr double calculate_depth(double level = 0) {
    return level * depth_step;
}

/// In front of everything in the rooms but a dragged guest.
inline constexpr double dragged_item_depth = calculate_depth(-159);

/// `-k` times the distance below the top of the storey: what is lower on the screen is nearer.
double get_depth_by_pos(double y, double k = 1);

/// Orders the things of one level by their height on the screen: from 0 to `-depth_step / narrowing`.
double calculate_sub_depth(double y = 0, double narrowing = 1);

/// A level. Only "furniture" and unknown layers depend on `y`.
double get_depth_by_layer(std::string_view layer = "", double y = 0);

/// The layers that the prefab editor offers.
const std::vector<std::string>& get_default_layers_list();
