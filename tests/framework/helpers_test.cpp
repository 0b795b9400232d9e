/*
 * Checks the framework's helpers by their results: curve-driven moves and tweens, text and record
 * files, array and number functions, and random draws and grid places. Most cases sit at an edge,
 * such as a tie, a full grid or an empty input, where the helpers answer with an empty optional or
 * a fixed value. Tests that touch files or instances first create a Play, which has to exist while
 * they run.
 */
#include <gmock/gmock.h>

#include "framework/helpers/arrays.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/motion/animation_curve.hpp"
#include "framework/saves/text_files.hpp"
#include "support/play.hpp"

using testing::ElementsAre;
using testing::Optional;

namespace {

using Glider = MovesByCurve<Instance>;

int steps_to_land(Glider& glider) {
    // The cap ends the loop for a move that never lands, so a result of 1000 means "not landed".
    int steps = 0;
    for (; glider.is_move_by_curve && steps < 1000; ++steps) glider.move_by_curve();
    return steps;
}

}  // namespace

TEST(Motion, AMoveLandsOnItsTargetOnTime) {
    // A move to where the glider already stands still takes its steps: 11 by duration at speed 10,
    // and 3 by distance at speed 7. Speed 0 never lands and runs into the cap.
    const struct {
        double speed;
        Vec2 target;
        Timing timing;
        int steps;
    } cases[] = {
        {7, {10, -64}, Timing::by_duration, 16}, {9, {10, 20}, Timing::by_duration, 13},
        {10, {}, Timing::by_duration, 11},       {7 / 1.3, {1024, 0}, Timing::by_distance, 57},
        {7, {3, 0}, Timing::by_distance, 3},     {7, {}, Timing::by_distance, 3},
        {0, {}, Timing::by_duration, 1000},
    };
    Play play;
    for (const auto& [speed, target, timing, steps] : cases) {
        Glider glider;
        glider.start_move_by_curve(speed, target, timing);
        EXPECT_EQ(steps_to_land(glider), steps) << speed;
        EXPECT_EQ(glider.position(), target) << speed;
    }
}

TEST(Motion, EveryChannelThatMovesSomethingRunsFromZeroToOne) {
    AnimationCurve curve(curve_move);
    for (int channel = 0; channel < move_channel::ring; ++channel) {
        EXPECT_NEAR(curve.evaluate(channel, 0), 0, tolerance) << channel;
        EXPECT_NEAR(curve.evaluate(channel, 1.01), 1, tolerance) << channel;
    }
    // The ring channel and numbers outside the curve's channels give 0 instead of failing.
    for (const int channel : {move_channel::ring, 11, -1}) EXPECT_EQ(curve.evaluate(channel), 0);
}

TEST(Motion, ATweenEndsExactlyAndALoopStartsOver) {
    AnimationCurve fade(curve_move, 0.025);
    // Forty steps of 0.025 come to 1.0, still short of the curve's end at 1.01, so only the
    // forty-first reports the end and gives the exact target.
    for (int step = 0; step < 40; ++step) EXPECT_FALSE(evaluate_curve(fade, 2, 5)._is_end);
    const TweenStep last = evaluate_curve(fade, 2, 5);
    EXPECT_TRUE(last._is_end && last._result == 5);

    AnimationCurve loop(curve_scroll, 0.08);
    loop.curv_pos = 0.96;
    // 0.96 + 0.08 would be 1.04, which is cut to 1.01 so that the end is shown once. The next move
    // starts over from 0 and gives 0.08.
    EXPECT_EQ(loop.move(true), 1.01);
    EXPECT_EQ(loop.move(true), 0.08);
}

TEST(TextFiles, RecordsAndLinesComeBack) {
    Play play;
    const Record record{{"text", "two\nlines"}, {"list", List{1, 2}}};
    ASSERT_TRUE(save_struct(record, "misc/one.map"));
    EXPECT_EQ(load_struct("misc/one.map"), record);
    EXPECT_FALSE(load_struct("misc/none.map"));
    EXPECT_FALSE(save_struct(record, "../outside.map"));

    // Valid JSON, but spread over two lines, which load_struct refuses and logs.
    file_write_text("spread.map", "{\n}");
    EXPECT_FALSE(load_struct("spread.map"));
    EXPECT_TRUE(play.has_logged("Error load struct"));

    // Either line ending is read, while writing puts "\r\n" after every line, the last included. A
    // final line ending does not open another, empty line.
    EXPECT_EQ(text_write_lines(text_read_lines("a\n\r\nb")), "a\r\n\r\nb\r\n");
    EXPECT_THAT(text_read_lines("a\r\n"), ElementsAre("a"));
    EXPECT_THAT(text_read_lines(""), ElementsAre());
}

TEST(Helpers, ArraysAreSearchedJoinedAndBlended) {
    // The sum 0.1 + 0.2 is not exactly 0.3, yet it matches within a tolerance, so the earlier
    // index wins.
    EXPECT_EQ(array_find(std::vector{1.0, 0.1 + 0.2, 0.3}, 0.3), 1);
    EXPECT_EQ(array_near(5, std::vector{3.0, 7.0}), 0);
    EXPECT_EQ(array_near(0, std::vector{5e9}), -1);

    EXPECT_THAT(array_remVals(std::vector{1, 2, 1}, 1), Optional(ElementsAre(2)));
    // When nothing would be left, the answer is an empty optional, not an empty array.
    EXPECT_FALSE(array_remVals(std::vector{1}, 1));
    EXPECT_THAT(array_merge(std::vector{1}, std::vector{2, 3}), Optional(ElementsAre(1, 2, 3)));
    EXPECT_FALSE(array_merge(std::vector<int>(), std::vector<int>()));

    const std::vector<double> ramp{0, 10};
    // Without the flag, 1.5 counts as 0.5 and gives 5. With it, the ramp returns to its first
    // value: 0.5 is the peak, 10, and 0.75 is halfway back, 5.
    EXPECT_THAT((std::array{array_lerp(ramp, 1.5, false), array_lerp(ramp, 0.5, true), array_lerp(ramp, 0.75, true)}),
                ElementsAre(5, 10, 5));
    EXPECT_THAT((std::array{array_lval(ramp, 0.25), array_lval(ramp, 1.5)}), ElementsAre(2.5, 10));
    // The upper bound of wrap is itself a value, so 0 to 4 makes five and 7 becomes 2.
    EXPECT_THAT((std::array{lecf(0, 10, -1), lecf(0, 10, 2.5), lecf(0, 10, 15), wrap(7, 4)}),
                ElementsAre(0, 0.25, 1, 2));
}

TEST(Helpers, DrawsAndGridsAvoidWhatIsTaken) {
    Play play;
    play.start_empty();
    EXPECT_THAT(irandom_arr(3, 5, 3), Optional(testing::UnorderedElementsAre(3, 4, 5)));
    EXPECT_FALSE(irandom_arr(3, 5, 0));
    EXPECT_EQ(irandom_ex(3, {0, 1, 3}), 2);
    EXPECT_EQ(irandom_ex_(1, std::vector{0, 1}, 1), 1);

    // One tall box covers both (0, 0) and (0, 100). Two columns leave (100, 0) as the first free
    // place, while a single column has none.
    instance_create<Glider>({0, 50}).hand_set_box = Rect::centred({}, {10, 110});
    EXPECT_EQ(place_btn_grid({}, {100, 100}, 2, 2, Kind::of<Glider>()), (Vec2{100, 0}));
    EXPECT_FALSE(place_btn_grid({}, {100, 100}, 1, 2, Kind::of<Glider>()));
}
