#pragma once

#include <string_view>
#include <vector>

#include "hotel/rooms/room_controller.hpp"
#include "items/item/item.hpp"
#include "support/play.hpp"

// Verbs for a game that has entered a suite. A prefab is named by its path, or by its file's bare name: "sofa_1".

/// In creation order.
std::vector<obj_item*> find_items(std::string_view prefab);
/// The oldest one; throws when there is none.
obj_item& find_item(std::string_view prefab);
/// The room that lies at that x, or else the nearest.
obj_room_controller& room_at(double x);
/// The entries for that prefab in the room's file as it is saved now.
std::vector<Record> saved_entries(const obj_room_controller& room, std::string_view prefab);

/// What a press at that window pixel would reach, or null.
const Instance* front_target_at(Vec2 pixel);
/// A window pixel at which a finger hits that and nothing in front of it.
std::optional<Vec2> exposed_point(const Instance& target);
/// That, or else its middle.
Vec2 pixel_that_hits(const Instance& target);

/// Centres the view on that x, as far as the suite's ends allow, and leaves it at rest. Takes a frame.
void scroll_to(Play& play, double x);
/// The same for an instance. Gives the `pixel_that_hits` it.
Vec2 scroll_into_view(Play& play, const Instance& target);
/// Adds an item to the room at that point, and runs the frames in which it settles into the nearest slot.
obj_item& spawn_in_room(Play& play, std::string_view prefab, Vec2 at, Record overrides = {});
