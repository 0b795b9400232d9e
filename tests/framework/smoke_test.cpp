/*
 * Sends one click through the whole chain, from Play to the close button to the linked button's
 * callback, which must run exactly once.
 */
#include <gtest/gtest.h>

#include "framework/widgets/button.hpp"
#include "support/play.hpp"

TEST(Harness, ClicksAButton) {
    Play play;
    play.start_empty();
    auto& button = instance_create<obj_btn_close>({100, 100});
    auto& other = instance_create<obj_common_btn>();
    int clicks = 0;
    other.callback = [&] { ++clicks; };
    button.obj = other;
    button.ev = user_event::click;
    play.click(button);
    EXPECT_EQ(clicks, 1);
}
