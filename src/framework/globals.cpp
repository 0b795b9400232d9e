/*
 * Hands every caller the same Globals object, held by the engine's globals template.
 */
#include "framework/globals.hpp"

#include "engine/core/globals.hpp"

Globals& global() {
    return globals<Globals>();
}
