/*
 * Registers the kinds and rooms of each part of the game with the engine's world, and enters the
 * first room. Callers create the engine first, then register, then start.
 */
#include "app/game.hpp"

#include "dialogs/register.hpp"
#include "editor/register.hpp"
#include "engine/engine.hpp"
#include "engine/world/world.hpp"
#include "framework/register.hpp"
#include "framework/rooms/rooms.hpp"
#include "guests/register.hpp"
#include "hotel/register.hpp"
#include "household/register.hpp"
#include "items/register.hpp"

void register_game() {
    register_framework(world());
    register_items(world());
    register_hotel(world());
    register_household(world());
    register_guests(world());
    register_dialogs(world());
    register_editor(world());
}

void start_game(Engine& engine) {
    engine.start(rm_start);
}
