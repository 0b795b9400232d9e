/*
 * Declares the call that enters the item kinds into a world.
 */
#pragma once

class World;

void register_items(World& world);
