/*
 * Carries an instance through its life, its looks, its hit shape and its motion. Removal goes
 * through the world's population, which marks the object first and deletes it later, so code
 * running on it can finish. Drawing and hit tests share one stamp, and so agree on place, scale
 * and angle.
 */
#include "engine/world/instance.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/world/world.hpp"

Instance::~Instance() = default;

void Instance::destroy_now() {
    if (state_ != State::alive) return;
    // Set before the handler runs, so that an `on_destroy` that destroys its own instance returns
    // at once instead of recursing.
    state_ = State::dying;
    on_destroy();
    discard();
}

void Instance::discard() {
    if (is_alive()) world().population.remove(*this);
}

void Instance::set_image(Image image) {
    if (image == image_) return;
    image_ = image;
    skeleton_ = Skeleton(image);
}

void Instance::draw_self(const Stamp& stamp) const {
    if (skeleton_) {
        skeleton_.draw(stamp);
    } else if (image_) {
        draw_image(image_, stamp, image_frame);
    }
}

Rect Instance::box() const {
    return stamp().transform()(hand_set_box ? *hand_set_box : image_.bounds());
}

bool Instance::shape_contains(Vec2 point) const {
    if (!has_shape()) return false;
    // The point is taken back into the image's own space, where a hand-set box outranks the
    // skeleton and the picture.
    const Vec2 local = stamp().transform().inverse()(point);
    if (hand_set_box) return hand_set_box->contains(local);
    if (!skeleton_) return image_.bounds().contains(local) && image_.is_opaque_at(local, image_frame);

    const std::vector<Polygon> polygons = skeleton_.bounds();
    if (polygons.empty()) return image_.bounds().contains(local);
    return std::ranges::any_of(polygons, [&](const Polygon& polygon) { return polygon_contains(polygon, local); });
}

void Instance::move_by(Vec2 by) {
    set_position(position() + by);
    start_position += by;
    if (path_run) path_run->shift(by);
}

void Instance::follow_path(Path path, double speed) {
    // An empty path has no end points to start from, so it is ignored and a run already under way
    // goes on.
    if (!path.empty()) path_run.emplace(std::move(path), position(), speed);
}

void Instance::advance_motion() {
    if (path_run && path_run->speed != 0) {
        const bool arrived = path_run->advance();
        set_position(path_run->position());
        if (arrived) {
            // Cleared before the handler, which may start the next path; clearing afterwards would
            // wipe that one out.
            path_run.reset();
            on_path_end();
        }
    }
    // `on_path_end` may have destroyed the instance, and so may `on_animation_end` below; hence
    // both checks.
    if (!skeleton_ || !is_alive()) return;
    if (skeleton_.advance(animation_speed)) on_animation_end();
    if (is_alive()) on_animation_update();
}
