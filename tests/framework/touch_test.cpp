/*
 * Checks how the window is mapped to the game and how presses, drags and keys find their targets,
 * from plain touch targets up to buttons, a screen locker and a scroll zone. Targets get a box of
 * known size at a known place, and Play moves pointers and steps the game. What a target was told
 * is then compared as text, a count or a position. Which frame an event falls in matters
 * throughout, so some tests set the input directly without running a step.
 */
#include <gmock/gmock.h>

#include "engine/graphics/graphics.hpp"
#include "engine/input/input.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/widgets/button.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "framework/widgets/scroll_zone.hpp"
#include "support/play.hpp"

namespace {

constexpr Vec2 here{200, 200};
constexpr Vec2 there{600, 300};

/// Writes down what it is told.
struct Listener : mtObj {
    // Each entry ends in a space, so one string comparison checks which events came, how often and
    // in what order.
    std::string heard;

    void on_press() override { heard += "press "; }
    void on_release() override { heard += "release "; }
    void on_global_press() override { heard += "any-press "; }
    void on_global_release() override { heard += "any-release "; }
    void on_right_press() override { heard += "right-press "; }
    void on_right_release() override { heard += "right-release "; }
    void on_back_key() override { heard += "back "; }
    void on_user_event(int event) override { heard += std::to_string(event) + " "; }
};

struct CountingButton : obj_btn {
    int clicks = 0;

    void on_click() override { ++clicks; }
};

// The box reaches 50 to each side of the target, whatever image it has. A lower depth lies further
// in front.
template <class Target>
Target& place(Vec2 at, double depth = 0) {
    Target& target = instance_create<Target>(at, depth);
    target.hand_set_box = Rect::centred({}, {100, 100});
    return target;
}

struct Touching : testing::Test {
    Play play;

    Touching() { play.start_empty(); }

    // Changes the input without running a step, so that several events can be made to fall into
    // one frame.
    void put_down(Vec2 at, int pointer) {
        input().move_pointer(pointer, at);
        input().set_button(pointer, MouseButton::left, true);
    }
};

struct Scrolling : Touching {
    // Created after the base class has started the empty game, since bases are constructed before
    // members.
    obj_scroll_zone& zone = instance_create<obj_scroll_zone>({100, 0});

    Scrolling() {
        zone.px1 = 100;
        zone.px2 = 400;
        zone.py2 = 575;
    }
};

}  // namespace

TEST(Screen, GrowsRoundTheDesignToFitAnyWindow) {
    const struct {
        Vec2 window;
        Rect view;
        Rect port;
    } cases[] = {
        {{1920, 1080}, Rect::at({0, -0.5}, {1024, 576}), {0, 0, 1920, 1080}},
        {{2048, 1536}, Rect::at({0, -96.5}, {1024, 768}), {0, 0, 2048, 1536}},
        {{2000, 1000}, Rect::at({-63, 0}, {1150, 575}), {0, 0, 2000, 1000}},
        {{1000, 2000}, Rect::at({-63, 0}, {1150, 575}), {0, 750, 1000, 1250}},
        {{800, 800}, Rect::at({0, -112.5}, {1024, 800}), {0, 87.5, 800, 712.5}},
        {{5000, 575}, Rect::at({-1648, 0}, {4320, 575}), {340, 0, 4660, 575}},
    };
    for (const auto& [window, expected, port] : cases) {
        SCOPED_TRACE(testing::Message() << window.x << " x " << window.y);
        Play play({.size = window});
        play.start_empty();
        EXPECT_LT(distance(global().view_box().corner(), expected.corner()), tolerance);
        EXPECT_LT(distance(global().game_size(), expected.size()), tolerance);
        EXPECT_LT(distance(view().port().corner(), port.corner()), 1);
        EXPECT_LT(distance(view().port().size(), port.size()), 1);
        EXPECT_LT(distance(standard_coords_to_GUI(here), here - expected.corner()), tolerance);
        EXPECT_LT(distance(GUI_to_standard_coords(here), here + expected.corner()), tolerance);
    }
}

TEST(Screen, ButtonsKeepToTheirEdgeAndArePressedWhereTheyShow) {
    Play play({.size = {2000, 1000}});
    play.start_empty();
    auto& right = place<CountingButton>({960, 511});
    auto& middle = place<CountingButton>(room_centre);
    // Called by hand because the buttons were made after the room had started. The view reaches 63
    // past both sides, so 960 moves out to 1023 and the middle button goes left, from 512 to 449.
    for (obj_btn& button : each<obj_btn>()) button.on_room_start();
    EXPECT_DOUBLE_EQ(right.x, 1023);
    EXPECT_DOUBLE_EQ(middle.x, 449);

    // Window pixels are 2000 / 1150 of a game unit, so (1023 + 63) * 1.739 gives 1889. With mt_gui
    // the position counts from the corner of the view, and x = 1086 is therefore the same spot.
    play.click({1889, 889});
    right.mt_gui = true;
    right.x = 1086;
    play.click({1889, 889});
    EXPECT_EQ(right.clicks, 2);
}

TEST_F(Touching, APressGoesToTheFrontMostTargetThatCanBeTouched) {
    auto& behind = place<Listener>(here, 1);
    auto& faint = place<Listener>(here, 0);
    auto& tied = place<Listener>(here, 0);
    // An alpha of 0.1 can still be touched and 0.05 cannot. The three targets further in front are
    // too faint, invisible or disabled and let the press through; of the two at depth 0, the one
    // created first gets it.
    faint.alpha = 0.1;
    place<Listener>(here, -1).alpha = 0.05;
    place<Listener>(here, -2).visible = false;
    place<Listener>(here, -3).mt_enable = false;
    play.tap(here);
    EXPECT_EQ(faint.heard, "press release any-release ");
    EXPECT_EQ(behind.heard + tied.heard, "");
}

TEST_F(Touching, ThreeFingersHoldThreeTargetsButAFrameHasOnePress) {
    auto& first = place<obj_drag>(here, 1);
    auto& second = place<obj_drag>(there, 0);
    auto& third = place<obj_drag>({800, 100}, 0);
    put_down(here, 0);
    // put_down ran no step, so both presses fall into this frame and the first target is not
    // taken. That is why pointer 0 has to be lifted and pressed again.
    play.press(there + Vec2{10, 0}, 1);
    EXPECT_FALSE(first.md);

    play.release(0);
    play.press(here, 0);
    play.press({800, 100}, 2);
    play.move({50, 60}, 0);
    play.move({310, 400}, 1);
    play.release(1);
    play.move({900, 500}, 2);
    EXPECT_EQ(first.position(), (Vec2{50, 60}));
    // The finger took hold 10 to the right of the centre and that distance is kept, so a finger at
    // 310 leaves the target at 300.
    EXPECT_LT(distance(second.position(), {300, 400}), tolerance);
    EXPECT_TRUE(first.md && third.md && !second.md);
}

TEST_F(Touching, AHolderHearsItsReleaseAnywhereUnlessSwitchedOff) {
    auto& target = place<Listener>(here);
    play.press(here);
    play.move(there);
    EXPECT_FALSE(target.mt_over);
    play.release();
    EXPECT_EQ(std::exchange(target.heard, ""), "press any-release ");

    play.press(here);
    target.mt_enable = false;
    play.release();
    EXPECT_EQ(target.heard, "press ");
    // Switched off while held, the target hears nothing more, but the hold itself must still be
    // given up.
    EXPECT_EQ(target.mt_devId_p, 0);
}

TEST_F(Touching, AGlobalTargetHearsEveryPressAndItsOwnReleaseTwice) {
    auto& target = place<Listener>(here);
    target.mt_global = true;
    play.tap(there);
    // The press was outside its box, yet it counts as a holder too, and so hears the release once
    // as holder and once as global target.
    EXPECT_EQ(target.heard, "any-press any-release any-release ");
}

TEST_F(Touching, ATapInsideOneFrameIsNeitherLostNorLeftHolding) {
    auto& target = place<Listener>(here);
    put_down(here, 0);
    play.release();
    play.step();
    EXPECT_EQ(target.heard, "press release any-release ");
}

TEST_F(Touching, OnlyTargetsThatAskGetTheRightButtonOrTheBackKey) {
    auto& front = place<Listener>(here, -2);
    auto& asking = place<Listener>(here, -1);
    auto& behind = place<Listener>(here, 0);
    asking.mt_right = asking.track_back_key = behind.track_back_key = true;
    play.right_click(here);
    // Being invisible does not keep a target from the back key, which backspace stands for here.
    // The front-most one that asks takes it alone.
    asking.visible = false;
    play.hit_key(Key::backspace);
    EXPECT_EQ(asking.heard, "right-press right-release back ");
    EXPECT_EQ(front.heard + behind.heard, "");
}

TEST_F(Touching, AButtonBouncesAloneAndClicksWhereverTheFingerWent) {
    auto& button = place<CountingButton>(here);
    auto& other = place<CountingButton>(there);
    button.scale = both(2);
    // The finger leaves the button before the release, and further presses come while it still
    // bounces. None of these may add a click.
    const std::function<void()> frames[] = {
        [&] { play.press(here); },  [&] { play.move({}); },  [&] { play.release(); },
        [&] { play.press(there); }, [&] { play.release(); }, [&] { play.press(here); },
        [&] { play.release(); },    [&] { play.step(); },    [&] { play.step(); }};
    std::vector<long> percents;
    for (const auto& frame : frames) {
        EXPECT_EQ(button.clicks, 0);
        frame();
        // Times 50 turns the button's own scale of 2 into 100, so the bounce is measured against
        // that scale and not against 1. The single click comes with the last frame, when 100 is
        // reached again.
        percents.push_back(std::lround(button.scale.y * 50));
    }
    EXPECT_THAT(percents, testing::ElementsAre(98, 97, 96, 95, 96, 97, 98, 99, 100));
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(play.count_sounds(fx_button), 1);

    play.click(there);
    play.step(10);
    EXPECT_EQ(button.clicks + other.clicks, 2);
}

TEST_F(Touching, AButtonThatGoesMidBounceFreesTheOthers) {
    auto& button = place<CountingButton>(here);
    auto& other = place<CountingButton>(there);
    play.tap(here);
    // While one button bounces the others take no press, so its destruction must lift that block.
    button.destroy_now();
    play.click(there);
    EXPECT_EQ(other.clicks, 1);
}

TEST_F(Touching, ALinkIsRenderedAnewWithoutLeaking) {
    const int images = graphics().image_count();
    auto& link = instance_create<obj_common_btn_text>(here);
    int calls = 0;
    link.callback = [&] { ++calls; };
    link.text_key = "privacy";
    // Each rendering has to release the one before, so three of them leave a single image.
    for (int i = 0; i < 3; ++i) link.on_user_event(user_event::reload_texts);
    EXPECT_EQ(graphics().image_count(), images + 1);
    play.click(link);
    EXPECT_EQ(calls, 1);

    link.destroy_now();
    play.step();
    EXPECT_EQ(graphics().image_count(), images);
}

TEST_F(Touching, ALockerTakesWhatMissesItsDialog) {
    auto& behind = place<Listener>(here, -500);
    auto& locker = instance_create<obj_screen_locker>();
    auto& dialog = place<Listener>(there, locker.depth - 1);
    locker.obj = dialog;
    locker.ev = 3;
    locker.callback = [&] { dialog.heard += "callback "; };
    // Even with no visible shade the locker takes the tap. It sends event 3 to the dialog and then
    // runs the callback, while a press on the dialog, which lies one depth in front, goes straight
    // through.
    locker.shade_alpha = 0;
    play.tap(here);
    play.press(there);
    EXPECT_EQ(behind.heard, "");
    EXPECT_EQ(dialog.heard, "3 callback press ");
}

TEST_F(Scrolling, AFlickGlidesToRestWithTheThumbInStep) {
    play.press({200, 300});
    play.move({200, 270});
    EXPECT_NEAR(zone.shift, -30, tolerance);
    play.release();
    // The numbers fit a glide that keeps 0.93 of its speed in each frame: 30 * 0.93 = 27.9 on top
    // of 30. Without end it would near 30 / 0.07, or about 428.57; it rests at 427.18 because
    // movements below 0.1 are dropped.
    EXPECT_NEAR(zone.shift, -57.9, tolerance);
    play.step(100);
    EXPECT_NEAR(zone.shift, -427.18, 0.01);
    // The thumb has covered the same share of its way as the list: 427.18 of 1000 is 0.42718.
    EXPECT_NEAR((zone.tumb->y - 45) / zone.tumb->empty_space, 0.42718, 0.0001);

    play.drag({200, 500}, {200, 10});
    play.step(100);
    // A drag of 490 and its glide would run past the end, so the shift must stop exactly at
    // max_shift.
    EXPECT_EQ(zone.shift, zone.max_shift);
}

TEST_F(Scrolling, NothingMovesInTheTutorialOrFromOutside) {
    // Starts at x = 500, outside the zone's 100 to 400, so it does not count even though it ends
    // inside.
    play.drag({500, 300}, {200, 100});
    set_tutorial_stage(Tutorial::wish_list);
    play.drag({200, 300}, {200, 100});
    EXPECT_EQ(zone.shift, 0);
}

TEST_F(Scrolling, ASecondFingerElsewhereMakesNoLeap) {
    play.press({200, 500});
    play.press({800, 100}, 1);
    play.step();
    // The jump from one finger to the other must not be taken for a movement of the list.
    EXPECT_EQ(zone.shift, 0);
}

TEST_F(Scrolling, TheThumbDragsTheListAndHidesWhenItAllFits) {
    play.step();
    const Vec2 top = zone.tumb->position();
    // Half of the thumb's way moves the list by half of its 1000, and the 40 to the left must not
    // carry the thumb off its track.
    play.drag(top, top + Vec2{-40, zone.tumb->empty_space / 2});
    EXPECT_NEAR(zone.shift, -500, tolerance);
    EXPECT_EQ(zone.tumb->x, top.x);

    zone.max_shift = 0;
    play.step();
    EXPECT_EQ(zone.tumb->alpha, 0);
}
