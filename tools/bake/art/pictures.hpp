/*
 * Declares the planner that adds picture jobs to a plan.
 */
#pragma once

#include "bake/art/studio.hpp"

void plan_pictures(Plan& plan, const Studio& studio);
