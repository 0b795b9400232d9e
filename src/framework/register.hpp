/*
 * Adds the framework's kinds and rooms to a world.
 */
#pragma once

class World;

void register_framework(World& world);
