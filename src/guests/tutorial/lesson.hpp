#pragma once

#include <span>
#include <vector>

#include "guests/wishes/scenario_controller.hpp"
#include "items/tutorial_steps.hpp"

using Script = obj_scenario_controller;
using Step = void (*)(Script&);
using Boxes = std::vector<Rect>;

/// A list of steps, one of which runs whenever the tutorial's alarm rings. Most only show a hand: it is the thing under
/// that hand that moves the step on when the child does as shown, or back when the child undoes it.
struct Lesson {
    Step prepare;
    std::span<const Step> steps;
    /// Seconds to the first step, and from any step to its next run unless it says otherwise.
    double first_hint;
    double repeat;
    /// Round what its hands point at and lead to in the room, and what the child may put down on the way, in the
    /// order of its steps. Scrolling is refused, so a window that changes shape must still show them.
    Boxes (*things)();
};

extern const Lesson fish_lesson;
extern const Lesson paint_lesson;
extern const Lesson skin_lesson;
extern const Lesson wish_list_lesson;
extern const Lesson egg_lesson;

/// The present step runs again after so many seconds.
void ring_in(Script& script, double time);
void make_wish(Script& script, const Wish& wish, int delay = seconds(2));

// Hands. None is shown for a thing that is not there, and the step runs again.

void point_at(const Instance* target);
template <class Target>
void point_at_the(Script& /*script*/) {
    point_at(the<Target>());
}
void show_drag(const Instance* from, const Instance* onto, double time, Vec2 offset = {});
/// False when no heart is left.
bool show_heart_tour(Script& script);

/// Round every instance of those kinds.
template <class... Kinds>
Boxes boxes_of() {
    Boxes boxes;
    (..., [&] {
        for (const Kinds& thing : each<Kinds>()) boxes.push_back(thing.box());
    }());
    return boxes;
}

// The guest

/// Near the view's right edge, but on a very wide screen not behind the living room's wall.
double guests_place();
void walk_guest_into_place();
/// The view has moved on without the guest, who catches up from just beyond its edge.
void have_guest_follow(double x);
