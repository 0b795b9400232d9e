#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "guests/day/day_clock.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/item/item.hpp"
#include "support/looks.hpp"
#include "support/play.hpp"

namespace {

/// A child aiming at a thing under a button would press the button instead.
constexpr double overlap_allowed = 4;

std::vector<const Instance*> fixed_buttons() {
    std::vector<const Instance*> buttons{the<obj_btn_home>(), the<obj_coin_indicator>(), the<obj_time_indicator_room>(),
                                         decor_tablet()->lentochka.get()};
    if (const obj_btn_change_cam_mode* zoom = the<obj_btn_change_cam_mode>()) buttons.push_back(zoom);
    return buttons;
}

/// Only what shows can be touched.
std::optional<Rect> shown_part(const Instance& instance) {
    const Rect box = window_box(instance);
    const Rect port = view().port();
    const Rect part{std::max(box.left, port.left), std::max(box.top, port.top), std::min(box.right, port.right),
                    std::min(box.bottom, port.bottom)};
    if (part.width() <= 0 || part.height() <= 0) return std::nullopt;
    return part;
}

bool lies_under(const Rect& thing, const Rect& button) {
    const double across = std::min(thing.right, button.right) - std::max(thing.left, button.left);
    const double down = std::min(thing.bottom, button.bottom) - std::max(thing.top, button.top);
    return across > overlap_allowed && down > overlap_allowed;
}

std::vector<std::string> things_under_buttons() {
    std::vector<std::string> found;
    for (const Instance* button : fixed_buttons()) {
        for (const obj_item& item : each<obj_item>()) {
            if (!item.visible || is_scenery(item)) continue;
            const auto thing = shown_part(item);
            const auto pressed = shown_part(*button);
            if (thing && pressed && lies_under(*thing, *pressed)) {
                found.push_back(fmt::format("{} under {}", item.data.path(), button->kind_name()));
            }
        }
    }
    return found;
}

TEST(FirstView, LeavesTheFixedButtonsClearAndNoHatOnTheGuestInEverySuiteOnEveryShapeOfScreen) {
    Record hotel{{"FTUE", 0}, {"camera_mode", false}};
    for (int suite = 0; suite < room_cnt; ++suite) {
        hotel.set("room_" + std::to_string(suite), Record{{"locked", false}, {"pers", suite}});
    }
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1560, 720}}) {
        Play play({.size = size});
        play.plant_hotel(hotel);
        for (int suite = 0; suite < room_cnt; ++suite) {
            play.enter_suite(suite);
            const std::string where = fmt::format("{} x {}, suite {}", size.x, size.y, suite);
            for (const std::string& found : things_under_buttons()) ADD_FAILURE() << where << ": " << found;

            // Where a guest who follows the view comes to rest.
            obj_pers& guest = *the<obj_pers>();
            for (const double x : {global().view_x + 200, global().view_x_2 - 200}) {
                guest.x = guest.tar_x = x;
                play.step();
                for (const std::string& found : things_on_head(guest)) ADD_FAILURE() << where << ": " << found;
            }
        }
    }
}

}  // namespace
