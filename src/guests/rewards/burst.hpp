#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.hpp"

/// Hearts and coins that fly out of one point, one by one, to free spots on the furniture around it.
class RewardBurst {
public:
    /// None lands farther than this to either side of the point that it flies round.
    static constexpr double reach = 200;

    /// Looks for spots on both sides of `around`. Hearts of the last burst that have not come out never will. During
    /// the lessons they land where the view shows them, and look again when the spots there run out.
    void start(int hearts, Vec2 origin, Vec2 around);
    void add_coins(int count) { coins_ = {count, count}; }

    /// These let one out and give the frames until the next: few at first, then more. -1 when that was all.
    int release_heart();
    int release_coin();

private:
    struct Batch {
        int size = 0;
        int left = 0;

        /// Gives the frames until the next.
        int count_one_out();
    };

    std::optional<Vec2> take_spot(const Batch& batch);

    Vec2 origin_;
    Vec2 around_;
    /// The spots that are still free.
    std::vector<Vec2> spawn_p;
    Batch hearts_;
    Batch coins_;
};
