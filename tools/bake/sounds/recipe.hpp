#pragma once

#include <string>

#include "bake/sounds/samples.hpp"

// Both give the finished sound, levelled and either looped or faded, and throw when the source is broken.
// The formats are in docs/content.md.

Samples render_recipe(const std::string& text);
Samples render_tune(const std::string& notation);
