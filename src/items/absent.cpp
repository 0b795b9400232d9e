#include "items/upcalls.hpp"

// How the game behaves while the subsystem that defines one of these is not linked in.

// Guests

[[gnu::weak]] void help_hide() {}
