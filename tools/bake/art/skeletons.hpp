#pragma once

#include "bake/art/studio.hpp"

/// A skeleton's job makes its file, then its texture, then its stills.
void plan_skeletons(Plan& plan, const Studio& studio);
