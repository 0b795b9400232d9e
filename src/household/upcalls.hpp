#pragma once

#include "items/upcalls.hpp"

// What household items need of later subsystems, which define it.

// Guests

/// Whether the guest has anything left in the queue of things to do.
bool guest_has_tasks();
/// A clock has rung: a sleeping guest gets up, and that sleep fulfils no wish.
void wake_sleeping_guest();

/// Opens the wish-list dialog, filled, in the middle of the screen.
void open_wish_list();
/// A wish-list mark's `set_ticked`: true when the tick appears.
bool set_wish_mark_ticked(Instance& mark, bool ticked);
