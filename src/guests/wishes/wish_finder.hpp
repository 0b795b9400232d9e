#pragma once

#include "guests/wishes/wishes.hpp"

/// Glides the view to the nearest thing that serves the wish. If the suite has none and the catalogue does, opens the
/// tablet at that.
void lead_player_to(const Wish& wish);
