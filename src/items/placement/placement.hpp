#pragma once

#include <optional>

#include "items/item/item.hpp"

/// A scene has one of these to have its items placed. Without it they stay wherever they are dropped.
class obj_item_position_manager : public Instance {};

enum class Placing {
    /// The item flies to its slot.
    normal,
    /// As when a room is built: it jumps, furniture goes to floors and walls only, and what is hidden stays so.
    fast,
    /// Nothing moves; the search is drawn for developers.
    draw_only,
};

/// Sends the item to the slot under its contact point, or else to the nearest that takes it. With none it stays.
void positionate_v2(obj_item& item, Placing mode = Placing::normal);

struct Placement {
    Ref<obj_item> holder;
    int slot = 0;
    /// Where the contact point goes.
    Vec2 point;
    /// How far the item must shrink.
    double scale = 1;
};

std::optional<Placement> find_placement(const obj_item& item, Placing mode = Placing::normal);
void ship_obj_to_new_location(obj_item& item, const Placement& placement, Placing mode = Placing::normal);

/// Whether a fast placement would find a slot close to where the item stands.
bool check_dist_to_new_pnt(const obj_item& item);

/// Whether the door over that slot is shut; none when no door covers it.
std::optional<bool> check_doors(const obj_item& holder, int slot);
