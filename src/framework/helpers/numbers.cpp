/*
 * Draws random integers, scales and wraps numbers, and finds a free point in a grid. The random
 * draws first list the integers that are allowed, so they never have to retry, but their cost
 * grows with the range.
 */
#include "framework/helpers/numbers.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/world/instances.hpp"
#include "framework/helpers/arrays.hpp"

namespace {

std::vector<int> integers_except(int low, int high, std::span<const int> excluded) {
    std::vector<int> integers;
    for (int n = low; n <= high; ++n) {
        if (!array_contains(excluded, n)) integers.push_back(n);
    }
    return integers;
}

}  // namespace

std::optional<std::vector<int>> irandom_arr(int low, int high, int count) {
    std::vector<int> drawn = integers_except(low, high, {});
    if (count < 1 || drawn.empty()) return std::nullopt;
    dice().shuffle(drawn);
    // Without the minimum, resize would pad the result with zeros when more are asked for than
    // there are.
    drawn.resize(std::min<size_t>(count, drawn.size()));
    return drawn;
}

int irandom_ex_(int high, std::span<const int> excluded, int count) {
    const std::vector<int> left = integers_except(0, high, excluded.first(std::min<size_t>(count, excluded.size())));
    return left.empty() ? -1 : dice().pick(left);
}

int irandom_ex(int high, const std::vector<int>& excluded) {
    return irandom_ex_(high, excluded, static_cast<int>(excluded.size()));
}

double lecf(double low, double high, double value) {
    // The ends must differ, but may be reversed: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return clamp((value - low) / (high - low), 0, 1);
}

double wrap(double value, double high) {
    // One longer than `high`, so that `high` itself is kept: with 9, the value 10 becomes 0 and -1
    // becomes 9.
    const double cycle = high + 1;
    return value - cycle * std::floor(value / cycle);
}

double scale_to_fit(Vec2 size, Vec2 room) {
    return std::min({1.0, room.x / size.x, room.y / size.y});
}

std::optional<Vec2> place_btn_grid(Vec2 corner, Vec2 step, int columns, int rows, Kind kind) {
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 point = corner + Vec2{step.x * column, step.y * row};
            // Only the point is tested, not the area that a new button would cover.
            if (!each(kind).first_where([&](const Instance& taker) { return taker.box_contains(point); })) return point;
        }
    }
    return std::nullopt;
}
