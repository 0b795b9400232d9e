#pragma once

#include <string_view>

#include "bake/sounds/samples.hpp"

/// A wordless call that glides through the vowels (a, e, i, o, u, and m for a hum) and the pitches, in hertz.
Samples chirp(double seconds, std::string_view vowels, const std::vector<double>& pitches);
