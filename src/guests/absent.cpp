#include "guests/upcalls.hpp"

// How the game behaves while the code that defines one of these is not linked in.

[[gnu::weak]] void move_mood_gauge(int) {}

[[gnu::weak]] void release_guest_hearts(int) {}
