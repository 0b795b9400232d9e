#pragma once

#include <string>
#include <vector>

#include "bake/sounds/samples.hpp"

// Each of these runs an outside program, never through a shell, and throws with what it said when it fails.
// The same input always gives the same output.

/// Plays ABC notation on the sound font's instruments. A bar of the wrong length is an error.
Samples play_abc(const std::string& notation);

/// The arguments of SoX's `synth` effect, and any effects to follow it.
Samples synthesise(const std::vector<std::string>& arguments);

std::string encode_ogg(const Samples& sound);
