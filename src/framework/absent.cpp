#include "framework/upcalls.hpp"

// How the game behaves while the subsystem that defines one of these is not linked in.

[[gnu::weak]] bool room_editor_hides_interface() {
    return false;
}
