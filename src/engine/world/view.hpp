#pragma once

#include "engine/core/geometry.hpp"

/// How the room and the interface layer lie in the window. Both fill the port, which is centred in it.
struct View {
    /// The part of the room that is shown.
    Rect camera;
    Vec2 interface_size;
    /// In window pixels.
    Vec2 port_size;
    Vec2 window_size;

    Rect port() const;
    /// Makes the port as large as the window allows at the shape it has.
    void fit_port();

    Vec2 window_to_room(Vec2 pixel) const { return camera.corner() + in_port(pixel) * camera.size(); }
    Vec2 window_to_interface(Vec2 pixel) const { return in_port(pixel) * interface_size; }
    Vec2 room_to_window(Vec2 point) const { return from_port((point - camera.corner()) / camera.size()); }
    Vec2 interface_to_window(Vec2 point) const { return from_port(point / interface_size); }

private:
    Vec2 in_port(Vec2 pixel) const { return (pixel - port().corner()) / port_size; }
    Vec2 from_port(Vec2 fraction) const { return port().corner() + fraction * port_size; }
};

View& view();

Vec2 pointer_in_room(int pointer = 0);
Vec2 pointer_on_interface(int pointer = 0);

/// Asks for another size of window.
void resize_window(Vec2 size);
