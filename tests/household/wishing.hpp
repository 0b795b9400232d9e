#pragma once

#include "framework/saves/hotel_state.hpp"
#include "guests/wishes/scenario_controller.hpp"

/// Makes that activity the wish of the suite on screen.
inline void wish_for(const std::string& activity) {
    const Wish wish{WishType::activity, activity};
    set_room_wish(current_suite(), wish);
    the<obj_scenario_controller>()->active_wish = wish;
}

inline bool is_wish_granted() {
    const std::optional<Wish> wish = get_room_wish(current_suite());
    return !wish || wish->scen_type != WishType::activity;
}
