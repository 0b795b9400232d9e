#pragma once

#include <stdexcept>

#include "hotel/tablet/tablet.hpp"
#include "items/decorating/action_buttons.hpp"
#include "support/suite.hpp"

/// Taps a piece of furniture, and clicks the button with that action among those that come out of it.
inline void choose_action(Play& play, const obj_item& furniture, void (*action)(obj_item&)) {
    play.tap(scroll_into_view(play, furniture));
    play.step(20);
    const auto* button = each<obj_item_btn>().first_where([&](const auto& each) { return each.callback == action; });
    if (!button) throw std::runtime_error("The furniture does not offer that");
    play.click(*button);
}

/// Until every tablet has finished opening or closing.
inline void wait_for_tablets(Play& play) {
    play.step(2);
    if (!play.wait_until([] { return !is_any_tablet_busy(); })) throw std::runtime_error("A tablet keeps moving");
}
