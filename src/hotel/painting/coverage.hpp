#pragma once

#include <span>
#include <vector>

#include "engine/graphics/image.hpp"
#include "hotel/painting/palette.hpp"

inline constexpr double brush_size = 20;

/// A coarse grid over a part that knows which colour lies where, so that no pixel ever has to be read back.
class Coverage {
public:
    struct Cell {
        /// From the part's middle, like all points here.
        Vec2 at;
        int color = white_paint;
    };
    enum class Stroke { changed_nothing, colored, filled };

    /// The cells are those of a picture of that size where the mask, centred on it, is opaque.
    Coverage(Vec2 size, Image mask);

    /// Once most of the part has the colour, all of it takes it. The count of a colour starts when it is first used,
    /// so the white that a part starts in never fills it until another colour has been used.
    Stroke stroke(Vec2 from, Vec2 to, int color);

    /// What the part counts as: a palette index, or `mixed_paint`.
    int color() const { return color_; }
    std::span<const Cell> cells() const { return cells_; }
    int count_of(int color) const;

private:
    Stroke fill(int color);

    std::vector<Cell> cells_;
    int color_ = white_paint;
    /// The colour whose cells `collect_points_` counts.
    int active_color_ = white_paint;
    int collect_points_ = 0;
};
