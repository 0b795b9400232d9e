#pragma once

#include <vector>

#include "engine/core/geometry.hpp"
#include "hotel/upcalls.hpp"
#include "items/upcalls.hpp"

struct Wish;

/// The hand glides to `at` in `frames`, and on arrival shows pressed or lifted.
struct HandStep {
    Vec2 at;
    bool pressed = false;
    double frames = 0;
    double _angle = 0;
};

/// Starts an `obj_hint_super` on those steps.
void start_hand_guide(std::vector<HandStep> steps, bool on_gui = false);

/// Opens the picture guide to a wish in the middle of the screen.
void open_wish_guide(const Wish& wish);
