#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.hpp"
#include "hotel/rooms/room_light.hpp"

class obj_room_controller;

// What the hotel needs of later subsystems, which define it.

// Household

/// Adds a room's member to the tally, if it is a curtain or a lamp.
void count_light_source(const Instance& member, LightSources& sources);

// Guests: the suites

bool is_suite_open(int suite);
/// The guest's type; none for an empty suite.
std::optional<int> guest_of(int suite);
std::vector<int> get_all_guests();
double get_room_mood(int suite);
/// Pending or chosen.
bool has_room_wish(int suite);
void fill_wish_lists(int suite);
/// Prefab paths.
std::vector<std::string> get_undone_wishlish_items(int suite);
void clear_all_room_wish(int suite);
void add_room_wish(int suite);
void day_end();

// Guests: their looks

/// The skeleton and the skin that show a type of guest.
Image guest_skeleton(int type);
std::string guest_skin(int type);
/// The half dial with its needle and face, for a mood from 0 to 100. The stamp's place is the pivot.
void draw_mood_dial(double mood, const Stamp& stamp);

// Guests: coins

int coin_count();
/// Neither saves nor looks at the balance.
void remove_coins(int count);
/// Shows that the player is short of coins.
void blink_coin_plate();
/// Glides it that far from its usual place.
void move_coin_plate(Vec2 offset);

// Guests: on the floor

/// Gives a room that has just been built its quest controller.
void start_room_quests(obj_room_controller& room);
/// The guest fades out as the floor is left.
void fade_out_guests();

// Guests: hints

/// One more pointing hand, which presses that point of the room.
void point_hand_at(Vec2 at);
/// A hand that drags from one point of the interface layer to another.
void show_drag_hint(Vec2 from, Vec2 to);
/// The palette index that the guest asks for, or -1.
int wished_paint_color();
