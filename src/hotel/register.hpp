/*
 * Declares the hotel's registration entry point; World is only forward-declared, since a reference
 * needs no definition.
 */
#pragma once

class World;

void register_hotel(World& world);
