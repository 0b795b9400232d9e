/*
 * Fits the port into the window and turns pointer positions from window pixels into room or
 * interface coordinates, on the one View that the world owns.
 */
#include "engine/world/view.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/platform/host.hpp"
#include "engine/world/world.hpp"

Rect View::port() const {
    return Rect::centred(window_size / 2, port_size);
}

void View::fit_port() {
    const Vec2 room_to_grow = window_size / port_size;
    // The smaller ratio keeps the shape: for a 1024 by 575 port in a 2048 by 1000 window it is
    // min(2, 1.74).
    port_size = port_size * std::min(room_to_grow.x, room_to_grow.y);
}

View& view() {
    return world().view;
}

Vec2 pointer_in_room(int pointer) {
    return view().window_to_room(input().pointer(pointer).at);
}

Vec2 pointer_on_interface(int pointer) {
    return view().window_to_interface(input().pointer(pointer).at);
}

void resize_window(Vec2 size) {
    if (host()) {
        host()->resize(size);
    } else {
        world().set_window_size(size);
    }
}
