#pragma once

#include "engine/core/geometry.hpp"
#include "engine/world/room.hpp"

class Instance;

/// The design area, which is always in view, and the most that the view may grow to around it.
inline constexpr double ref_width = room_size.x;
inline constexpr double ref_height = room_size.y;
inline constexpr double max_width = 4320;
inline constexpr double max_height = 800;

/// Widens or heightens the visible area to the window's shape and sets the view globals. Every room starts with it.
void setup_view();
void setup_view_start();
/// Grows the room's own area to the window's shape, without limits.
void setup_view_();
void setup_view__old__();
/// Shows a whole storey, up to 1440 wide before that, and leaves the interface layer as it is.
void setup_view_old();

/// The size of the port in window pixels.
double display_w();
double display_h();

/// Moves the camera and keeps the view globals' edges in step with it.
void set_view_box(Rect box);

Vec2 GUI_to_standard_coords(Vec2 point);
Vec2 standard_coords_to_GUI(Vec2 point);

/// A window that changes shape while a scene runs gets the view that the scene's set-up would give it. What keeps to
/// an edge moves with that edge: the buttons that `align_ui` pushed out, and whatever `keep_to_edges` names.
void refit_view();
/// Per axis, 0 keeps the interface element where it is, from the left or top; 1 moves it with the right or bottom
/// edge; 0.5 keeps it in the middle.
void keep_to_edges(Instance* instance, Vec2 anchor);

/// Type 0 pushes the instance outwards by the view's extra margin, so that it keeps to its edge of the screen.
void align_ui(Instance& instance, int type);
