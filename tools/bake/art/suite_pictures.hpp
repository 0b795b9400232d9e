#pragma once

#include "bake/job.hpp"

/// Adds the pictures in the menu's windows: each suite as it first opens. They are drawn from what the plan
/// already makes, so the house, its rooms, the prefabs and their art must be in it. Without a house there are none.
void plan_suite_pictures(Plan& plan);
