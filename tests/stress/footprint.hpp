#pragma once

#include <cstddef>

/// What the game holds while it rests at the menu.
struct Footprint {
    int images = 0;
    int instances = 0;
    size_t heap_bytes = 0;

    static Footprint now();
};

/// Fails the trial if the game has come to hold more.
void ensure_no_growth(const Footprint& early, const Footprint& late);
