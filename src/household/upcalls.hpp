#pragma once

#include "items/upcalls.hpp"

// What household items need of later subsystems, which define it.

// Guests

/// Whether the guest has anything left in the queue of things to do.
bool guest_has_tasks();
