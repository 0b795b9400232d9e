// The game draws again only what changed on screen. These play the same game twice, once drawing every frame whole,
// and compare what the window shows, pixel for pixel, at the same moments.

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <ranges>

#include "engine/graphics/graphics.hpp"
#include "engine/world/view.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "hotel/menu/facade.hpp"
#include "hotel/menu/menu_scene.hpp"
#include "hotel/painting/paint_buttons.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "items/decorating/paint.hpp"
#include "support/decorating.hpp"

namespace {

// The button, the blob and the painted part are measured from the corner of the camera's view and
// go through in_view before use. The first cell is a place in the window and is pressed as it is.
constexpr Vec2 tablet_button{40, 515};
constexpr Vec2 first_cell{110, 95};
constexpr Vec2 paint_blob{155, 281};
constexpr Vec2 painted_part_middle{400, 287};

struct Look {
    std::string moment;
    std::vector<std::uint8_t> pixels;
};

/// A game that keeps what its window shows at the moments it is told.
class Watched : public Play {
public:
    // Both games must start alike, so the one setting that differs is redraws_all. All suites are
    // planted unlocked and with a guest, or each_suite could not go through them.
    explicit Watched(bool redraws_all) : Play({.pixels = true, .redraws_all = redraws_all}) {
        Record hotel;
        for (int suite = 0; suite < room_cnt; ++suite) {
            hotel.set(suite_key(suite), Record{{"locked", false}, {"pers", suite}});
        }
        plant_hotel(hotel);
    }

    /// What the window itself holds, which is what a player would see.
    void look(const std::string& moment) {
        const Vec2 size = graphics().window_size();
        // Four bytes for each pixel, in rows that begin at the bottom of the window.
        std::vector<std::uint8_t> pixels(static_cast<size_t>(size.x * size.y * 4));
        // Drawing may have left another framebuffer bound, and glReadPixels reads from the bound
        // one. 0 is the window's own.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, to_int(size.x), to_int(size.y), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        looks.push_back({moment, std::move(pixels)});
    }
    /// Every few frames, for so many.
    void watch(const std::string& moment, int frames, int every = 3) {
        // With 30 frames and every third one seen, this keeps ten looks, named +3 to +30. The step
        // comes before the look, so the moment of the call itself is not kept.
        for (int frame = 0; frame < frames; frame += every) {
            step(every);
            look(moment + " +" + std::to_string(frame + every));
        }
    }
    Vec2 in_view(Vec2 from_corner) const { return view().room_to_window(view().camera.corner() + from_corner); }

    std::vector<Look> looks;
};

void menu_and_a_day_change(Watched& game) {
    game.reach_menu();
    game.watch("menu", 30);
    game.click(*the<obj_menu_btn_next_day>());
    game.watch("day change", 150, 10);
}

void each_suite(Watched& game) {
    for (int suite = 0; suite < room_cnt; ++suite) {
        game.enter_suite(suite);
        const std::string name = "suite " + std::to_string(suite);
        game.watch(name, 12);
        scroll_to(game, 2000);
        game.watch(name + " scrolled", 12);
    }
}

void tablet_and_dragging(Watched& game) {
    game.enter_suite();
    scroll_to(game, 512);
    game.tap(game.in_view(tablet_button));
    game.watch("tablet opening", 30);
    // The tablets must have come to rest, or the press below could miss the cell.
    wait_for_tablets(game);
    game.look("tablet open");
    game.press(first_cell);
    game.step(10);
    game.slide(game.in_view({850, 280}), 12);
    game.watch("dragging", 6, 2);
    game.release();
    game.watch("dropped", 30);
}

void painting(Watched& game) {
    game.enter_suite();
    // Takes the first thing in the suite whose paint data names an item, as others cannot be
    // painted.
    const obj_item* furniture =
        each<obj_item>().first_where([](const obj_item& item) { return !item.data.paint_info().item().empty(); });
    // A failed assertion leaves just this function: looks_of still returns the looks taken until
    // then.
    ASSERT_NE(furniture, nullptr);
    choose_action(game, *furniture, callPaint);
    game.watch("paint screen", 45);
    ASSERT_NE(the<obj_paint_controller>(), nullptr);
    game.click(game.in_view(paint_blob));
    game.press(game.in_view(painted_part_middle));
    for (int stroke = 1; stroke <= 8; ++stroke) {
        // The finger goes round the middle at a distance of 100, turning by 70 at each stroke, up
        // to 560. The strokes thus cut across the part and pass over paint already laid, which
        // makes small changes in many places.
        game.move(game.in_view(painted_part_middle + rotated({100, 0}, 70 * stroke)));
        game.look("stroke " + std::to_string(stroke));
    }
    game.release();
    game.watch("painted", 15);
    // Every part is kept as it is, and the thing shows its new paint in the room.
    for (int part = 0; the<obj_paint_controller>() && part < 10; ++part) {
        // Each press accepts one part. The screen closes after the last, and the limit of ten
        // keeps one that never closes from hanging the test.
        game.click(*the<obj_paint_btn_accept>());
        game.step(seconds(1));
    }
    ASSERT_EQ(the<obj_paint_controller>(), nullptr);
    game.watch("painted in the room", 30);
}

/// The zoom into a suite's window, the change of room, and the way back.
void zoom_and_transitions(Watched& game) {
    game.reach_menu();
    game.tap(view().room_to_window(the<obj_menu_hotel>()->window(2).centre()));
    game.watch("zooming in", 90, 2);
    game.hit_key(Key::backspace);
    game.watch("going back", 60, 2);
}

struct Journey {
    const char* name;
    void (*play)(Watched&);
};

// GoogleTest finds this by the argument's type and prints the name in its messages, where it would
// otherwise print the raw bytes.
void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.name;
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores.
const Journey journeys[] = {{"MenuAndADayChange", menu_and_a_day_change},
                            {"EachSuite", each_suite},
                            {"TabletAndDragging", tablet_and_dragging},
                            {"Painting", painting},
                            {"ZoomAndTransitions", zoom_and_transitions}};

std::vector<Look> looks_of(const Journey& journey, bool redraws_all) {
    // The game ends with this function, so the two that are compared never run side by side. The
    // move is written out because a member is not moved on return by itself.
    Watched game(redraws_all);
    journey.play(game);
    return std::move(game.looks);
}

class DrawingWhatChanged : public testing::TestWithParam<Journey> {};

TEST_P(DrawingWhatChanged, ShowsWhatDrawingEveryFrameWholeShows) {
    const std::vector<Look> whole = looks_of(GetParam(), true);
    const std::vector<Look> changed = looks_of(GetParam(), false);
    // The looks are compared by index, so both games must have kept the same number. None at all
    // would pass without comparing anything.
    ASSERT_EQ(changed.size(), whole.size());
    ASSERT_FALSE(whole.empty());
    const int width = to_int(room_size.x);
    for (size_t i = 0; i < whole.size(); ++i) {
        const auto& expected = whole[i].pixels;
        const auto& seen = changed[i].pixels;
        // If nothing differs this is the size of the whole picture, which does no harm, as the
        // place is shown only on failure. With a width of 1024, byte 8204 is pixel 2051, which is
        // column 3 of row 2.
        const auto first = std::ranges::mismatch(expected, seen).in1 - expected.begin();
        const auto pixel = static_cast<int>(first / 4);
        const auto differing_bytes = std::ranges::count_if(std::views::iota(size_t{0}, expected.size()),
                                                           [&](size_t at) { return expected[at] != seen[at]; });
        EXPECT_EQ(differing_bytes, 0) << "at " << whole[i].moment << ", first at " << pixel % width << ", "
                                      << pixel / width << " from the bottom left";
    }
}

INSTANTIATE_TEST_SUITE_P(Along, DrawingWhatChanged, testing::ValuesIn(journeys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
