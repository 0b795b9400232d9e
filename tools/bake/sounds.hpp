#pragma once

#include "bake/job.hpp"

/// Adds a job for each tune and recipe under `content/sounds`.
void plan_sounds(Plan& plan);
