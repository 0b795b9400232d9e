#include "household/upcalls.hpp"

// How the game behaves while the subsystem that defines one of these is not linked in.

// Guests

[[gnu::weak]] bool guest_has_tasks() {
    return false;
}
