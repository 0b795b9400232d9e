/*
 * Declares the call that registers the editor's kinds and rooms.
 */
#pragma once

class World;

void register_editor(World& world);
