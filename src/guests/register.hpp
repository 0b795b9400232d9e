/*
 * Declares the function that adds the guest classes to a world's kinds.
 */
#pragma once

class World;

void register_guests(World& world);
