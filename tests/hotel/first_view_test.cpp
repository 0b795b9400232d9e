#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/saves/text_files.hpp"
#include "guests/day/day_clock.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/tablet/tablet.hpp"
#include "household/living/wish_board.hpp"
#include "items/item/item.hpp"
#include "support/looks.hpp"
#include "support/play.hpp"

namespace {

/// A child aiming at a thing under a button would press the button instead.
constexpr double overlap_allowed = 4;
/// The board lists the week's wishes: a child must see all five and reach it.
constexpr double board_cover_allowed = 0.05;

struct Shape {
    Vec2 size;
    /// Only a view less tall than a storey can zoom out further.
    bool has_zoom_button;
};
constexpr Shape screen_shapes[] = {{{1024, 768}, false}, {{1280, 720}, true}, {{1560, 720}, true}};

Record hotel_with_every_suite_open(bool zoomed_out) {
    Record hotel{{"FTUE", 0}, {"camera_mode", zoomed_out}};
    for (int suite = 0; suite < room_cnt; ++suite) {
        hotel.set("room_" + std::to_string(suite), Record{{"locked", false}, {"pers", suite}});
    }
    return hotel;
}

/// What stays in place on the screen while the rooms scroll, and where it shows in window pixels.
struct Control {
    std::string name;
    Rect box;
};

/// The gauge has no picture of its own: it draws its dial.
Rect window_box_of_gauge(const obj_mood_scale_room& gauge) {
    const Rect dial = Image::builtin("spr_mood_scale_base").bounds().moved(gauge.position());
    const Vec2 corner = view().interface_to_window(dial.corner());
    return Rect::at(corner, view().interface_to_window({dial.right, dial.bottom}) - corner);
}

std::vector<Control> fixed_controls() {
    std::vector<Control> controls;
    const Instance* buttons[] = {the<obj_btn_home>(), the<obj_btn_change_cam_mode>(), the<obj_coin_indicator>(),
                                 the<obj_time_indicator_room>(), decor_tablet()->lentochka.get()};
    for (const Instance* button : buttons) {
        if (button) controls.push_back({button->kind_name(), window_box(*button)});
    }
    if (const obj_mood_scale_room* gauge = the<obj_mood_scale_room>()) {
        controls.push_back({gauge->kind_name(), window_box_of_gauge(*gauge)});
    }
    return controls;
}

/// What a room is built of rather than furnished with.
bool is_backdrop(const obj_item& item) {
    const std::string path = item.data.path();
    return is_scenery(item) || path.find("/item_rug_") != std::string::npos || path.ends_with("/item_corridor.json") ||
           path.ends_with("/item_outer_wall.json");
}

/// Only what shows can be touched.
std::optional<Rect> shown_part(const Rect& box) {
    const Rect port = view().port();
    const Rect part{std::max(box.left, port.left), std::max(box.top, port.top), std::min(box.right, port.right),
                    std::min(box.bottom, port.bottom)};
    if (part.width() <= 0 || part.height() <= 0) return std::nullopt;
    return part;
}

bool lies_under(const Rect& thing, const Rect& control) {
    const double across = std::min(thing.right, control.right) - std::max(thing.left, control.left);
    const double down = std::min(thing.bottom, control.bottom) - std::max(thing.top, control.top);
    return across > overlap_allowed && down > overlap_allowed;
}

std::vector<std::string> things_under_controls() {
    std::vector<std::string> found;
    for (const Control& control : fixed_controls()) {
        const auto pressed = shown_part(control.box);
        for (const obj_item& item : each<obj_item>()) {
            if (!item.visible || is_backdrop(item)) continue;
            const auto thing = shown_part(window_box(item));
            if (thing && pressed && lies_under(*thing, *pressed)) {
                found.push_back(fmt::format("{} under {}", item.data.path(), control.name));
            }
        }
    }
    return found;
}

TEST(FirstView, LeavesTheFixedControlsClearAndNoHatOnTheGuestInEverySuiteInBothViewsOnEveryShapeOfScreen) {
    for (const bool zoomed_out : {false, true}) {
        for (const auto& [size, has_zoom_button] : screen_shapes) {
            Play play({.size = size});
            play.plant_hotel(hotel_with_every_suite_open(zoomed_out));
            for (int suite = 0; suite < room_cnt; ++suite) {
                play.enter_suite(suite);
                // The view eases out to the whole storey.
                play.step(10);
                const std::string where = fmt::format("{} at {} x {}, suite {}", zoomed_out ? "zoomed out" : "close up",
                                                      size.x, size.y, suite);
                ASSERT_EQ(fixed_controls().size(), has_zoom_button ? 6u : 5u) << where;
                for (const std::string& found : things_under_controls()) ADD_FAILURE() << where << ": " << found;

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
}

/// The share of the board that the things drawn in front of it hide, and what hides it.
struct Cover {
    double share = 0;
    std::vector<std::string> by;
};

Cover cover_of(const obj_item_wish_list& board) {
    const Rect box = board.box();
    std::vector<Rect> fronts;
    Cover cover;
    for (const obj_item& item : each<obj_item>()) {
        if (!item.visible || item.depth >= board.depth || &item == &board || !item.box().overlaps(box)) continue;
        fronts.push_back(item.box());
        cover.by.push_back(item.data.path());
    }
    // Counted on a fine grid, so that things hiding the same corner count once.
    constexpr int cells = 100;
    int hidden = 0;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Vec2 point = box.corner() + box.size() * Vec2{column + 0.5, row + 0.5} / cells;
            if (std::ranges::any_of(fronts, [&](const Rect& front) { return front.contains(point); })) ++hidden;
        }
    }
    cover.share = static_cast<double>(hidden) / (cells * cells);
    return cover;
}

TEST(FirstView, ShowsEverySuitesWishBoardUncovered) {
    Play play;
    play.plant_hotel(hotel_with_every_suite_open(false));
    for (int suite = 0; suite < room_cnt; ++suite) {
        play.enter_suite(suite);
        const obj_item_wish_list* board = the<obj_item_wish_list>();
        ASSERT_NE(board, nullptr) << "suite " << suite;
        const Cover cover = cover_of(*board);
        EXPECT_LE(cover.share, board_cover_allowed)
            << "suite " << suite << ": " << fmt::format("{:.0f} % hidden by {}", cover.share * 100, cover.by);
    }
}

/// Only a new hotel takes the shipped layouts: a child who has played keeps the room as they left it.
TEST(FirstView, LeavesAPlayersOwnRoomAsItWasSaved) {
    const std::string room = "rooms/room_living_room_f031.json";
    const double wall_to_the_left = -900;
    Play play;
    play.plant_hotel({{"room_save_renamed", 1}, {"room_0", Record{{"locked", false}, {"pers", 0}}}});
    const Record saved = get_prefab_data("default/" + room).clone();
    for (const Value& entry : saved.list("items")) {
        if (entry.record().text("item_path").ends_with("/item_wish_list.json"))
            entry.record().set("x", wall_to_the_left);
    }
    ASSERT_TRUE(save_struct(saved, "saved/" + room));
    play.enter_suite(0);
    const obj_item_wish_list& board = *the<obj_item_wish_list>();
    EXPECT_EQ(board.x - board.parent_room->x, wall_to_the_left);
    EXPECT_EQ(get_prefab_data("saved/" + room).list("items").size(), saved.list("items").size());
}

}  // namespace
