/*
 * Gives a world the dialogs' instance kinds and their settings room.
 */
#pragma once

class World;

void register_dialogs(World& world);
