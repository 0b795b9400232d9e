// How the game behaves while the subsystem that defines one of these is not linked in.

#include "hotel/upcalls.hpp"

[[gnu::weak]] void point_hand_at(Vec2) {}
[[gnu::weak]] void show_drag_hint(Vec2, Vec2) {}
