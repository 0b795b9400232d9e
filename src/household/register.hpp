/*
 * Declares the call that adds the household's item kinds to a world.
 */
#pragma once

class World;

void register_household(World& world);
