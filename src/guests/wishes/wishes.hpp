#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hotel/upcalls.hpp"

struct LiquidData;

// A suite has no wish, a pending one that its floor scene has still to choose, or a chosen one.
// Changes are saved by `save_hotel_data`. What the hotel also asks is declared in its upcalls.

enum class WishType { activity, drink, food, skin, paint };

struct Wish {
    WishType scen_type = WishType::activity;
    /// One of `wish_names`; a skin as "soft_furniture\sofa_6"; or a paint set.
    std::string scen_name;
    /// A paint wish's colour.
    int scen_param = -1;
    /// The picture of the furniture that a skin or paint wish is about, or "".
    std::string scen_param2;
};

/// The chosen wish; none also while one is pending.
std::optional<Wish> get_room_wish(int suite);
bool is_wish_pending(int suite);

void set_room_wish(int suite, const Wish& wish);
/// Leaves a pending wish in place.
void clear_room_wish(int suite);
/// Pending and chosen alike, of every suite.
void clear_all_room_wish();

/// Makes a wish pending in one of `get_rooms_without_wish`.
void add_room_wish();
/// Those whose guest could still be made happier.
std::vector<int> get_rooms_without_wish();

/// A bought hint goes with its wish. Setting it does not save.
bool is_wish_hint_bought(int suite);
void set_wish_hint_bought(int suite, bool bought);

/// Empty for skins and paint, whose names come from the furniture.
std::span<const std::string_view> wish_names(WishType type);

/// These draw from bags, so that everything comes up in turn and nothing twice in a row.
WishType get_wish_type();
/// "" for a type without names.
std::string get_wish_by_type(WishType type);

/// The liquid that fulfils a drink wish; null for any other name.
const LiquidData* wished_liquid(std::string_view wish_name);
/// The wish that food with this picture fulfils, or "".
std::string_view food_wish_name(std::string_view sprite_path);
