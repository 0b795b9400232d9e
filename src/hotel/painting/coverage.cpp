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
    const double needed = need_procent * static_cast<double>(cells_.size());
    Stroke stroke = Stroke::changed_nothing;
    for (Cell& cell : cells_) {
        if (distance(cell.at, to) > brush_size && !polygon_contains(band, cell.at)) continue;
        if (color != active_color_) {
            active_color_ = color;
            collect_points_ = count_of(color);
        }
        if (cell.color != color) {
            cell.color = color;
            ++collect_points_;
            color_ = mixed_paint;
            stroke = Stroke::colored;
        }
        // Also for a cell that already had the colour: a dab of it where most of the part has it finishes the part.
        if (at_least(collect_points_, needed)) return fill(color);
    }
    return stroke;
}

Coverage::Stroke Coverage::fill(int color) {
    for (Cell& cell : cells_) cell.color = color;
    collect_points_ = static_cast<int>(cells_.size());
    color_ = color;
    return Stroke::filled;
}
