/*
 * Checks skeletal animation on a toy figure that is drawn and rigged in the text below, baked into
 * game files and loaded again. The first group of tests moves the figure and compares the place of
 * its hand, or the frame and names reached, with values that follow from the rig. The second draws
 * into a surface through a GL context and looks at single pixels.
 */
#include "engine/skeleton/skeleton.hpp"

#include <gmock/gmock.h>

#include <limits>

#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/graphics/gl_context.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/graphics/surface.hpp"
#include "engine/storage/storage.hpp"
#include "support/art_project.hpp"

namespace {

constexpr Rgba clear{0, 0, 0, 0};

/// A body on the origin, and an arm that reaches 30 to its right, ending in a hand for the game to fill.
constexpr const char* drawing = R"(
    <variant name="warm"/><variant name="cold" recolor="red:blue"/>
    <g id="open" data-slot="body"><rect class="red" x="-5" y="-5" width="10" height="10"/></g>
    <g id="shut" data-slot="body"><rect fill="#0f0" x="-5" y="-5" width="10" height="10"/></g>
    <g id="arm"><rect fill="#fff" x="10" y="-3" width="20" height="6"/></g>
    <g id="hand"/>)";

// Bone positions are points of the drawing, not offsets from the parent: the hand rests at (30,
// 0), which is 20 from the arm's pivot at (10, 0).
constexpr const char* rig = R"({
    "bones": {"body": {"at": [0, 0]}, "arm": {"parent": "body", "at": [10, 0]},
              "hand": {"parent": "arm", "at": [30, 0], "scale": 0.5}},
    "bounds": [{"bone": "arm", "points": [[10, -3], [30, -3], [30, 3], [10, 3]]}],
    "animations": {
        "idle": {"frames": 10},
        "slide": {"frames": 20, "bones": {"body": {"move": [[0, 0, 0], [20, 40, 0, "in"]]}}},
        "return": {"like": "slide", "reverse": true, "mirror": true},
        "lift": {"frames": 4, "bones": {"arm": {"turn": [[0, 90]]}},
                 "slots": {"arm": {"color": [[0, "#ff0000"]]}}},
        "blink": {"frames": 9, "slots": {"body": {"show": [[0, "open"], [3, "shut"], [6, null]]}}}
    }})";

class SkeletonTest : public testing::Test {
protected:
    explicit SkeletonTest(bool pixels = false) {
        project.draw("skeletons/builtin/toy.svg", drawing);
        project.write("content/skeletons/builtin/toy.json", rig);
        project.draw("pictures/ball.svg", R"(<rect class="blue" x="0" y="-10" width="20" height="20"/>)");
        project.bake();
        // The GL context has to exist before an engine that draws pixels, and the engine before
        // the image is loaded; the members are destroyed in the reverse order.
        if (pixels) gl.emplace();
        engine.emplace(EngineConfig{.data_dir = project.out(), .save_dir = project / "save", .pixels = pixels});
        toy = Skeleton(Image::builtin("toy"));
    }

    double hand_distance_from(Vec2 point) const { return distance(toy.bone_position("hand").value(), point); }

    ArtProject project;
    std::optional<OffscreenGlContext> gl;
    std::optional<Engine> engine;
    Skeleton toy;
};

TEST_F(SkeletonTest, EveryLoopOfTheFirstTrackEndsButNotBackwards) {
    EXPECT_EQ(toy.animation(), "idle");
    toy.play("lift", 1);
    std::vector<int> ends;
    // The 250 steps make 25 frames, so idle, 10 long, ends twice; the loops of lift on track 1 are
    // not reported. A hundred steps of 0.1 add up to slightly less than 10 in doubles, which must
    // not delay the end to step 101.
    for (int step = 1; step <= 250; ++step) {
        if (toy.advance(0.1)) ends.push_back(step);
    }
    EXPECT_THAT(ends, testing::ElementsAre(100, 200));

    // From frame 5, going back 7 stops at 0 and does not wrap round to 8.
    EXPECT_FALSE(toy.advance(-7));
    EXPECT_EQ(toy.frame(), 0);
    toy.set_frame(toy.length());
    EXPECT_FALSE(toy.advance(0));
    EXPECT_FALSE(toy.advance(-1));
    EXPECT_EQ(toy.frame(), 9);
    toy.play("idle");
    EXPECT_EQ(toy.frame(), 0);
}

TEST_F(SkeletonTest, BonesAndBoundsFollowBothTracks) {
    EXPECT_EQ(Image::builtin("toy").bounds(), (Rect{10, -3, 30, 3}));
    toy.play("slide");
    EXPECT_LT(hand_distance_from({30, 0}), tolerance);
    // Halfway through, the easing gives 0.5 squared, a quarter of 40, so the hand is at 30 + 10.
    // Lift then puts it 20 above the pivot, which has moved to (20, 0).
    toy.advance(10);
    EXPECT_LT(hand_distance_from({40, 0}), tolerance);
    toy.play("lift", 1);
    EXPECT_LT(hand_distance_from({20, -20}), tolerance);
    EXPECT_TRUE(polygon_contains(toy.bounds().at(0), {20, -15}));

    toy.clear_track(1);
    toy.play("return");
    // Reversed, frame 5 of 20 is frame 15 of slide, and the mirror sends the shift to the left: 30
    // - 22.5 = 7.5.
    toy.set_frame(5);
    EXPECT_LT(hand_distance_from({30 - 40 * 0.75 * 0.75, 0}), tolerance);
}

TEST_F(SkeletonTest, OnlyThePairWithAMixFades) {
    // A mix of 1 takes 30 frames, so after 10 the arm has turned a third of 90 degrees. The way
    // back has no mix and jumps.
    toy.set_mix("idle", "lift", 1);
    toy.play("lift");
    EXPECT_LT(hand_distance_from({30, 0}), tolerance);
    toy.advance(10);
    EXPECT_LT(hand_distance_from(Vec2{10, 0} + rotated({20, 0}, 30)), tolerance);
    toy.advance(20);
    EXPECT_LT(hand_distance_from({10, -20}), tolerance);
    toy.play("idle");
    EXPECT_LT(hand_distance_from({30, 0}), tolerance);
}

TEST_F(SkeletonTest, AFadeThatCutsAnotherShortStartsFromWhereThatHadGot) {
    toy.set_mix("idle", "lift", 1);
    toy.set_mix("lift", "idle", 1);
    toy.play("lift");
    toy.advance(10);
    const Vec2 hand = toy.bone_position("hand").value();
    toy.play("idle");
    EXPECT_LT(hand_distance_from(hand), tolerance);
    // Half of the new fade takes the arm from 30 degrees to 15; starting from the full 90 of lift
    // would give 45.
    toy.advance(15);
    EXPECT_LT(hand_distance_from(Vec2{10, 0} + rotated({20, 0}, 15)), tolerance);
}

TEST_F(SkeletonTest, UnknownNamesPlainPicturesAndWildNumbersDoNothing) {
    for (Skeleton skeleton : {toy, Skeleton(Image::load("ball.png")), Skeleton()}) {
        skeleton.play("ghost");
        skeleton.play("slide", 2);
        skeleton.set_mix("idle", "ghost", 1);
        skeleton.set_skin("ghost");
        skeleton.set_slot_color("ghost", colors::red);
        skeleton.attach("ghost", {});
        skeleton.advance(std::numeric_limits<double>::infinity());
        skeleton.set_frame(std::numeric_limits<double>::quiet_NaN());
        skeleton.draw({});
        EXPECT_EQ(skeleton.animation(), skeleton ? "idle" : "");
        EXPECT_EQ(skeleton.skin(), skeleton ? "warm" : "");
        EXPECT_EQ(skeleton.frame(), 0);
        EXPECT_FALSE(skeleton.bone_position("ghost"));
        EXPECT_FALSE(skeleton.slot_color("ghost"));
    }
}

TEST_F(SkeletonTest, ADamagedFileIsAFailedLoad) {
    const std::string file = storage().read("builtin/toy.json").value();
    // In each pair the first text is replaced by the second in the baked file. One pair makes arm
    // and hand each other's parent, another shows a part of a different slot. If a text is not
    // found, the file stays whole, loads and fails the check, so an outdated pair is noticed.
    const std::pair<std::string, std::string> damages[] = {
        {file, file.substr(0, file.size() / 2)},
        {file, "[]"},
        {R"("parent":"body")", R"("parent":"hand")"},
        {R"("frames":10)", R"("frames":0)"},
        {R"("frames":10)", R"("frames":1e300)"},
        {R"([3,"shut"])", R"([3,"arm"])"},
        {"[[0,90]]", "[[0]]"},
        {"#ff0000", "#ff00"},
        {R"("skins")", R"("lost")"},
    };
    for (const auto& [sound, damaged] : damages) {
        storage().write("builtin/toy.json", replace_all(file, sound, damaged));
        EXPECT_FALSE(load_skeleton("builtin/toy.json")) << damaged;
    }
    storage().write("builtin/toy.json", file);
    EXPECT_TRUE(load_skeleton("builtin\\toy.json"));
    storage().write("builtin/toy.parts.png", "no picture");
    EXPECT_FALSE(load_skeleton("builtin/toy.json"));
}

class SkeletonPixelTest : public SkeletonTest {
protected:
    SkeletonPixelTest() : SkeletonTest(true) {}

    static constexpr Vec2 middle{50, 50};

    /// With its origin in the middle.
    static Bitmap shot(const std::function<void()>& draw) {
        const Surface surface(middle * 2);
        const DrawInto into(surface);
        draw();
        Bitmap bitmap = surface.to_bitmap();
        bitmap.origin = middle;
        return bitmap;
    }
};

TEST_F(SkeletonPixelTest, ACrossFadeMixesPoseAndColourUnderTheGamesTint) {
    toy.set_slot_color("arm", {128, 255, 255});
    toy.set_mix("idle", "lift", 1);
    toy.play("lift");
    // Half the fade turns the arm by 45 degrees and mixes white and red to (255, 128, 128); times
    // the slot's colour and yellow, that is (128, 128, 0). The points (27, 0) and (10, -17) lie
    // where the two unmixed poses would be.
    toy.advance(15);
    const Bitmap half_way = shot([&] { toy.draw({.at = middle, .tint = colors::yellow}); });
    EXPECT_TRUE(shows(half_way, {22, -12}, {128, 128, 0, 255}));
    EXPECT_TRUE(shows(half_way, {}, {255, 0, 0, 255}));
    EXPECT_TRUE(shows(half_way, {27, 0}, clear));
    EXPECT_TRUE(shows(half_way, {10, -17}, clear));
    EXPECT_EQ(toy.slot_color("arm"), (Color{128, 255, 255}));
}

TEST_F(SkeletonPixelTest, AnAttachmentRidesOnItsBoneEvenWhenTheRestIsOutOfView) {
    // The hand's scale of 0.5 puts the ball 100 to 110 beyond the hand. Lift turns that upwards,
    // to between -120 and -130, and drawing 120 lower brings it into view while body and arm fall
    // below the edge. Culling by those two alone would lose the ball.
    toy.attach("hand", Image::load("ball.png"), {.at = {200, 0}});
    toy.play("lift");
    const auto draw = [&] { toy.draw({.at = middle + Vec2{0, 120}}); };
    EXPECT_TRUE(shows(shot(draw), {10, -5}, {0, 0, 255, 255}));
    EXPECT_TRUE(shows(shot(draw), {10, 3}, clear));
    EXPECT_TRUE(shows(shot(draw), {17, -5}, clear));
    toy.attach("hand", {});
    EXPECT_TRUE(shows(shot(draw), {10, -5}, clear));
}

TEST_F(SkeletonPixelTest, AStillPoseHasItsSkinItsPartsAndItsMirroring) {
    const auto pose = [](double frame) {
        return shot([&] { draw_pose(Image::builtin("toy"), "blink", "cold", frame, {middle, {-1, 1}}); });
    };
    // Frame 2.9 still shows the part keyed at 0, as keys switch when reached, without rounding.
    // The skin turns red to blue but leaves the green of shut alone.
    EXPECT_TRUE(shows(pose(2.9), {}, {0, 0, 255, 255}));
    EXPECT_TRUE(shows(pose(3), {}, {0, 255, 0, 255}));
    EXPECT_TRUE(shows(pose(6), {}, clear));
    EXPECT_TRUE(shows(pose(0), {-25, 0}, {255, 255, 255, 255}));
    EXPECT_TRUE(shows(pose(0), {25, 0}, clear));
}

}  // namespace
