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
/// The types of the open suites' guests.
std::vector<int> get_all_guests();
/// The mood that is shown and judged, from 0 to 100.
double get_room_mood(int suite);
/// Pending or chosen.
bool has_room_wish(int suite);
/// Draws a new list.
void fill_wish_lists(int suite);
/// Prefab paths.
std::vector<std::string> get_undone_wishlish_items(int suite);
/// Pending and chosen alike.
void clear_all_room_wish(int suite);
/// Makes a wish pending.
void add_room_wish(int suite);
/// Marks the day as over and leaves the floor. The menu then shows the results, and calls `next_day`.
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

/// Shows a hand that taps at a point; or that presses there and drags along the path.
void help_hand(Vec2 at, std::vector<Vec2> path = {}, bool on_gui = false);
/// The palette index that the guest asks for, or -1.
int wished_paint_color();
