#include "guests/hints/hints.hpp"
#include "guests/tutorial/tutorial.hpp"

// How the game behaves while the code that defines one of these is not linked in.

[[gnu::weak]] void prepare_tutorial_stage(obj_scenario_controller&) {}

[[gnu::weak]] void run_tutorial_step(obj_scenario_controller&) {}

[[gnu::weak]] void open_wish_guide(const Wish&) {}
