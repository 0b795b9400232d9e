/*
 * Lets editor tests work lists, dialogs and keys by hand, on a hotel save planted before any frame
 * runs. List work goes through `find_row`, which turns the wheel until the row is in view and
 * gives the point to tap.
 */
#pragma once

#include <gtest/gtest.h>

#include "editor/kit/list_panel.hpp"
#include "engine/input/input.hpp"
#include "engine/services/services.hpp"
#include "framework/rooms/room_change.hpp"
#include "support/play.hpp"

/// A designer's hands: on the lists, the dialogs and the modifier keys.
class EditorTest : public testing::Test {
protected:
    static constexpr Vec2 add_button{32, 32};
    static constexpr Vec2 delete_button{96, 32};

    explicit EditorTest(PlaySetup setup = {}) : play(std::move(setup)) { play.plant_hotel(); }

    static void answer(std::string text) { services().scripted_prompts.queue_answer(std::move(text)); }

    void arrive_in(Room room) {
        // The new room can already be current while the swap object still exists, so both are
        // awaited.
        ASSERT_TRUE(play.wait_until([&] { return in_room(room) && !the<obj_swap_room>(); }));
    }
    void enter(Key key, Room room) {
        play.hit_key(key);
        arrive_in(room);
    }

    // The key stays down through all frames that the action runs; the last step lets the game see
    // it come up.
    void with_key(Key key, const std::function<void()>& action) {
        input().set_key(key, true);
        action();
        input().set_key(key, false);
        play.step();
    }

    void wheel(const obj_gui_clickable_list& panel, int notches) {
        // The turn is set first, because `move` runs the frame that reads it, with the pointer
        // over the list.
        input().turn_wheel(notches);
        play.move(panel.window().centre());
    }

    /// Scrolls to the first row that starts with the text.
    Vec2 find_row(const obj_gui_clickable_list& panel, std::string_view start) {
        int row = 0;
        while (row < panel.row_count() && !panel.row_text(row).starts_with(start)) ++row;
        EXPECT_LT(row, panel.row_count()) << start;
        // One large turn brings the list to its end, so that the single notches below count from a
        // known place.
        wheel(panel, 1000);
        for (int notch = 0; notch < row && !panel.is_row_shown(row); ++notch) wheel(panel, -1);
        play.step(8);
        return panel.row_band(row).centre();
    }

    void open_row(const obj_gui_clickable_list& panel, std::string_view start) {
        const Vec2 row = find_row(panel, start);
        play.tap(row);
        play.tap(row);
    }

    Play play;
};
