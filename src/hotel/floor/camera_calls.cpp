// What the earlier subsystems ask of the camera.

#include "framework/globals.hpp"
#include "framework/upcalls.hpp"
#include "hotel/floor/camera.hpp"
#include "items/upcalls.hpp"

// Like the other calls here, it does nothing in a room without a camera.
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
    // A scrolling finger would overwrite the velocity at the end of the step.
    floor_camera->md = false;
    // Aims to bring x towards the point four fifths across the view. A distance of 300 gives a
    // velocity of 30, which glide cuts by a tenth each step.
    floor_camera->velocity = (x - mix(global().view_x, global().view_x_2, 0.8)) * (1 - camera::inertia);
}
