#include "hotel/painting/coverage.hpp"

#include <algorithm>
#include <array>

namespace {

constexpr int grid_size = 10;
/// A part fills itself once this share of it has one colour.
constexpr double need_procent = 0.85;

/// What the brush sweeps on its way, so that a fast stroke leaves no gaps.
std::array<Vec2, 4> swept_band(Vec2 from, Vec2 to) {
    const Vec2 side = rotated({0, brush_size}, direction(from, to));
    return {from + side, to + side, to - side, from - side};
}

}  // namespace

Coverage::Coverage(Vec2 size, Image mask) {
    for (int x = 0; x < size.x; x += grid_size) {
        for (int y = 0; y < size.y; y += grid_size) {
            const Vec2 at = Vec2{static_cast<double>(x), static_cast<double>(y)} - size / 2;
            if (mask.is_opaque_at(at)) cells_.push_back({at});
        }
    }
}

int Coverage::count_of(int color) const {
    return static_cast<int>(std::ranges::count(cells_, color, &Cell::color));
}

Coverage::Stroke Coverage::stroke(Vec2 from, Vec2 to, int color) {
    const std::array band = swept_band(from, to);
    bool has_colored = false;
    for (Cell& cell : cells_) {
        if (cell.color == color || (distance(cell.at, to) > brush_size && !polygon_contains(band, cell.at))) continue;
        cell.color = color;
        has_colored = true;
    }
    if (!has_colored) return Stroke::changed_nothing;

    const bool is_full = at_least(count_of(color), need_procent * static_cast<double>(cells_.size()));
    color_ = is_full ? color : mixed_paint;
    if (!is_full) return Stroke::colored;
    for (Cell& cell : cells_) cell.color = color;
    return Stroke::filled;
}
