/*
 * Feeds text commands to the driving tool and reads its records back, first for a session that
 * works and then for lines it must refuse.
 */
#include "drive/commands.hpp"

#include <gtest/gtest.h>

#include "framework/widgets/button.hpp"
#include "support/play.hpp"

TEST(DrivingTool, PlaysInWindowPixelsAndTellsWhatHappened) {
    // At twice the room size, the button at 100, 50 in the room is listed and pressed at 200, 100
    // in the window.
    Play play({.size = room_size * 2});
    play.start_empty();
    instance_create<obj_btn_close>({100, 50});
    const auto run = [&](std::string_view line) { return run_command(play.driver(), line); };

    EXPECT_EQ(run("list obj_btn").list("instances")[0].record().list("at"), (List{200, 100}));
    run("down 2 200 100");
    EXPECT_EQ(to_json(run("step 3")), R"({"ok":true,"frame":3,"room":"rm_empty","running":true})");
    EXPECT_EQ(run("log").list("sounds"), List{"fx_button"});
    // Reading the log empties it, so the same sound is not told twice.
    EXPECT_TRUE(run("log").list("sounds").empty());

    run(R"(write-map misc/a.json {"a b": [1]})");
    EXPECT_EQ(to_json(run("read-map misc/a.json")["map"]), R"({"a b":[1]})");
}

TEST(DrivingTool, RefusesNonsenseAndGoesOn) {
    Play play;
    for (const char* line : {"dance", "step", "step -1", "step x", "down 3 0 0", "move 0 1", "key-down Nothing",
                             "list obj_nobody", "shot a.png", "read-map none", "write-map ../a {}", "service [1]"}) {
        const Record answer = run_command(play.driver(), line);
        // The default is true, so an answer with no "ok" in it fails as well.
        EXPECT_FALSE(answer.flag("ok", true)) << line;
        EXPECT_NE(answer.text("error"), "") << line;
    }
    EXPECT_TRUE(run_command(play.driver(), "key-down Left Ctrl").flag("ok"));
}
