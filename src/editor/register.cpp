#include "editor/register.hpp"

#include "engine/world/world.hpp"

void register_editor(World&) {}
