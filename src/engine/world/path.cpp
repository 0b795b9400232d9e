/*
 * Moves a follower along straight legs by the distance travelled, from which the place and the
 * pace are worked out afresh each time.
 */
#include "engine/world/path.hpp"

#include <utility>

PathRun::PathRun(Path path, Vec2 from, double initial_speed) : speed(initial_speed), path_(std::move(path)) {
    // A backward run is pinned by its last point, because it starts there.
    const Vec2 shift = from - (speed < 0 ? path_.back() : path_.front()).at;
    for (PathPoint& point : path_) point.at += shift;
    for (size_t i = 1; i < path_.size(); ++i) length_ += distance(path_[i - 1].at, path_[i].at);
    if (speed < 0) travelled_ = length_;
}

PathPoint PathRun::sample() const {
    double left = travelled_;
    // Whole legs are used up first: with legs of 4 and 10, a distance of 9 leaves 5, halfway along
    // the second.
    for (size_t i = 1; i < path_.size() && travelled_ < length_; ++i) {
        const PathPoint& from = path_[i - 1];
        const PathPoint& to = path_[i];
        const double leg = distance(from.at, to.at);
        if (left < leg) return {mix(from.at, to.at, left / leg), mix(from.pace, to.pace, left / leg)};
        left -= leg;
    }
    return path_.back();
}

void PathRun::shift(Vec2 by) {
    for (PathPoint& point : path_) point.at += by;
}

bool PathRun::advance() {
    if (speed == 0) return false;
    // The pace is read where the follower stands before the step.
    travelled_ += speed * sample().pace;
    const bool arrived = speed > 0 ? at_least(travelled_, length_) : at_most(travelled_, 0);
    // Overshoot is cut off, so it stops exactly on the end point.
    if (arrived) travelled_ = speed > 0 ? length_ : 0;
    return arrived;
}
