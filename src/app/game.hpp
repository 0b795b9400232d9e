#pragma once

class Engine;

/// Teaches the engine every kind and room of the game.
void register_game();

/// Enters the start room.
void start_game(Engine& engine);
