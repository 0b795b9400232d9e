#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "items/item/item.hpp"

// Food keeps its state in its prefab path, which is all that a room file needs to know of it. It changes by giving
// its place to an item of another prefab. What is used up goes at once, so that no save ever holds both.

/// The number that a prefab path's digits make.
std::optional<int> count_in_path(std::string_view path);
/// The prefab of that count: "item_egg_pack_" and 2 give "item_egg_pack_2.json".
std::string path_with_count(std::string_view stem, int count);

/// A new item in the maker's room that stands `offset` from it and belongs to no holder yet. Null without a prefab.
obj_item* spawn_beside(obj_item& maker, std::string_view path, Vec2 offset = {}, Record overrides = {});

/// The item stays where it is, and from now on lies on the plate, pan or cutter.
void put_on(obj_item& holder, obj_item& item);

/// `resident` leaves whatever it rests on, and the newcomer joins that without moving. If that is nothing, the
/// newcomer looks for a slot.
void settle_in_place_of(obj_item& resident, obj_item& newcomer);

/// Gives the item that has taken the old one's place. Null without a prefab, and then the old one stays.
obj_item* turn_into(obj_item& old, std::string_view path, Record overrides = {}, Vec2 offset = {});

/// The finger that holds `giver` drags a new piece instead, and `giver` turns into `rest_path`, or goes if that is "".
/// Null, with nothing changed, when a prefab is missing.
obj_item* hand_out(obj_item& giver, std::string_view piece_path, std::string_view rest_path,
                   Record rest_overrides = {});
