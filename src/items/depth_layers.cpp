/*
 * Turns layer names and heights on the screen into depths, so that things can be ordered by layer
 * and by row.
 */
#include "items/depth_layers.hpp"

#include "engine/world/room.hpp"

double get_depth_by_pos(double y, double k) {
    constexpr double storey_top = room_centre.y - storey_height / 2;
    const double into_row = std::fmod(std::abs(y - storey_top), storey_height);
    // With k = 1, a point 300 below storey_top gives -300. A point 100 above it has a remainder of
    // 100, which puts it 800 - 100 = 700 below the top of the storey above, so it gives -700.
    return -k * (y < storey_top ? storey_height - into_row : into_row);
}

double calculate_sub_depth(double y, double narrowing) {
    // The factor spreads one storey over depth_step / narrowing: 400 below the top, with a
    // narrowing of 1, gives -400 * 100 / 800 = -50.
    return get_depth_by_pos(y, depth_step / storey_height / narrowing);
}

double get_depth_by_layer(std::string_view layer, double y) {
    constexpr std::pair<std::string_view, double> fixed_levels[] = {
        {"wall", 0},           {"floor", -10}, {"static_decor_item", -1}, {"static_action_item", -2},
        {"dragable_item", -3}, {"door", -4},   {"character", -5},
    };
    for (const auto& [name, level] : fixed_levels) {
        if (name == layer) return level;
    }
    return (layer == "furniture" ? -20 : -23) + get_depth_by_pos(y, storey_height);
}

const std::vector<std::string>& get_default_layers_list() {
    static const std::vector<std::string> layers{
        "wall", "floor", "furniture", "hardcode", "dragable_item", "static_decor_item", "static_action_item"};
    return layers;
}
