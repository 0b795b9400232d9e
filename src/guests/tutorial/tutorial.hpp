#pragma once

class obj_scenario_controller;

/// Sets the scene for the stage that the tutorial has just reached, with its things in view.
void prepare_tutorial_stage(obj_scenario_controller& controller);
/// Shows the hint for the present step, or plays the step itself.
void run_tutorial_step(obj_scenario_controller& controller);
/// After the window has changed shape and the view has been fitted to it: the view moves to where the lesson's
/// things are in it, and the guest comes into it.
void keep_lesson_in_view();

/// In the lesson on eggs, cooking begins once the picture guide has been read.
void tell_tutorial_guide_has_closed();
