// What the earlier subsystems ask of the camera.

#include <cmath>

#include "engine/world/view.hpp"
#include "framework/upcalls.hpp"
#include "hotel/floor/camera.hpp"
#include "items/upcalls.hpp"

void start_camera_scroll(int pointer) {
    if (auto* floor_camera = the<camera>()) floor_camera->start_scroll(pointer);
}

void stop_camera_drag() {
    if (auto* floor_camera = the<camera>()) floor_camera->md = false;
}

void scroll_camera_at_edges(double left, double right, bool& pickuped_in_scroll_zone) {
    if (auto* floor_camera = the<camera>()) floor_camera->check_scroll_room(left, right, pickuped_in_scroll_zone);
}

void glide_camera_beside_tablet(double x) {
    auto* floor_camera = the<camera>();
    if (!floor_camera) return;
    // With a finger still scrolling, follow_finger would replace the velocity set below.
    floor_camera->md = false;
    constexpr int glide_steps = 36;
    // How far the left edge must move for x to stand four fifths across the view.
    const double way = x - 0.8 * view().camera.width() - floor_camera->camera_offset_x;
    // Thirty-six terms that start at this velocity and shrink by 0.9 add up to way. For 300 it is
    // about 30.7, and glide applies its first 0.9 before the view moves.
    floor_camera->velocity = way * (1 - camera::inertia) / (1 - std::pow(camera::inertia, glide_steps));
}
