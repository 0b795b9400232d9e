/*
 * Runs an engine frame by frame with small test instances and checks the order and timing of their
 * handlers, queries, alarms, drawing, room changes and paths. Probes append lines to one diary
 * that the fixture owns, a test advances the engine with run, and most expectations compare the
 * whole diary, so a missing, extra or misplaced call shows up. The input tests need no engine:
 * they queue events on an Input and read its state after each begin_frame.
 */
#include "engine/world/world.hpp"

#include <gmock/gmock.h>

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/world/instances.hpp"
#include "support/scratch_folder.hpp"

using testing::ElementsAre;

namespace {

constexpr Room hall{"hall"};
constexpr Room cellar{"cellar"};

/// Notes the handlers that it gets, and does what a test tells it in some of them.
struct Probe : Instance {
    Probe(std::vector<std::string>& notes, std::string label) : diary(notes), name(std::move(label)) {}

    void note(const std::string& what) { diary.push_back(name + " " + what); }
    void on_step() override {
        if (stepping) stepping();
    }
    void on_begin_step() override {
        if (beginning) beginning();
    }
    void on_alarm(int index) override {
        note("alarm " + std::to_string(index) + " at " + std::to_string(world().frame()));
    }
    void on_path_end() override { note("arrived at " + std::to_string(world().frame())); }
    void on_destroy() override {
        note("destroyed");
        // The diary expects one "destroyed" per probe even when destroy_now is what led here, so
        // this nested call must not run the handler a second time.
        destroy_now();
    }
    void on_room_start() override { note("start"); }
    void on_room_end() override { note("end"); }

    std::vector<std::string>& diary;
    std::string name;
    std::function<void()> stepping;
    std::function<void()> beginning;
};

struct Painted : Probe {
    using Probe::Probe;
    void on_draw() override { note("drawn"); }
};

class WorldTest : public testing::Test {
protected:
    WorldTest() { engine.start(hall); }

    template <class T = Probe>
    T& make(const char* name, double depth = 0) {
        return instance_create<T>({}, depth, diary, name);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.run_frame();
    }

    std::vector<std::string> diary;
    // Declared before the engine, whose initializer reads this path. Members are destroyed in
    // reverse order, so the diary and this folder also outlive the engine and its probes.
    ScratchFolder saves;
    Engine engine{{.data_dir = DATA_DIR, .save_dir = saves.path()}};
};

TEST_F(WorldTest, AHandlerMayDestroyItselfAndOthersAndCreateMoreDuringAWalk) {
    Probe& first = make("first");
    const Ref<Probe> second = make("second");
    second->stepping = [&] { second->note("stepped"); };
    // The probe destroys itself while its own handler runs, so it and this lambda, which it holds,
    // must last until the handler returns: the final note is written after the destruction.
    first.stepping = [&] {
        first.destroy_now();
        instance_destroy(second);
        // The new probes count at once but do not step in the frame that creates them. With the
        // first two gone from the count, exactly 100 remain.
        for (int i = 0; i < 100; ++i) make("young").stepping = [&] { diary.emplace_back("young stepped"); };
        first.note("goes on among " + std::to_string(each<Probe>().count()));
    };
    run(1);
    EXPECT_THAT(diary, ElementsAre("first destroyed", "second destroyed", "first goes on among 100"));

    // Newcomers may take the places of the destroyed pair, and the old Ref must still read as null
    // instead of leading to one of them.
    make("reuses a slot");
    make("reuses the other");
    EXPECT_EQ(second.get(), nullptr);
}

TEST_F(WorldTest, QueriesIncludeDescendantsInCreationOrderWheneverFirstAsked) {
    Probe& old = make<Painted>("old");
    EXPECT_EQ(the<Probe>(), &old);
    make("plain").x = 50;
    make<Painted>("young").x = 90;
    EXPECT_EQ(each<Probe>().count(), 3);
    EXPECT_EQ(each<Painted>().count(), 2);
    // Both "plain" at 50 and "young" at 90 are 20 away from 70, so the tie goes to the one created
    // earlier.
    EXPECT_EQ(each<Probe>().nearest({70, 0})->name, "plain");
    EXPECT_TRUE(each(Kind::named("nobody")).empty());
    EXPECT_EQ(instance_create(Kind::named("nobody")), nullptr);
}

TEST_F(WorldTest, AnAlarmFiresThatManyFramesLaterWhicheverHandlerSetsIt) {
    Probe& probe = make("probe");
    probe.beginning = [&] {
        // Set to 1 during frame 1, the alarm fires in frame 2 and not later in the same frame.
        if (world().frame() == 1) probe.alarm[0] = 1;
    };
    // Set before the first frame, 3 reads 2 after one frame and fires in frame 3. Its twin in slot
    // 2 is switched off in between and must stay silent.
    probe.alarm[1] = 3;
    probe.alarm[2] = 3;
    run(1);
    EXPECT_EQ(probe.alarm[1], 2);
    probe.alarm[2] = Alarm::off;
    run(9);
    EXPECT_THAT(diary, ElementsAre("probe alarm 0 at 2", "probe alarm 1 at 3"));
}

TEST_F(WorldTest, DrawsFarthestFirstAndTiesInCreationOrder) {
    make<Painted>("near", -5);
    Probe& older = make<Painted>("older", -9);
    make<Painted>("younger", 3);
    make<Painted>("hidden").visible = false;
    run(1);
    diary.clear();
    // The first frame was drawn with the old depth of -9, so this one shows that a changed depth
    // is sorted anew. At 3 it ties with "younger" and goes first as the earlier creation.
    older.depth = 3;
    run(1);
    EXPECT_THAT(diary, ElementsAre("older drawn", "younger drawn", "near drawn"));
}

TEST_F(WorldTest, ARoomChangeWaitsForTheFramesEndAndCarriesOnlyThePersistent) {
    world().add_room(cellar, [&] { make("built"); });
    make("left");
    request_room(cellar);
    // Persistence is read when the change happens, not when it is requested, so a probe made after
    // the request is still carried.
    make("carried").persistent = true;
    EXPECT_EQ(current_room(), hall);
    run(1);
    // Leaving a room ends "left" without a "destroyed" entry, and the carried probe starts before
    // those that the new room builds.
    EXPECT_THAT(diary, ElementsAre("left end", "carried end", "carried start", "built start"));
    EXPECT_EQ(each<Probe>().count(), 2);
}

TEST_F(WorldTest, APersistentRoomSleepsAndComesBackAsItWas) {
    const Ref<Probe> kept = make("kept");
    kept->alarm[0] = 3;
    set_room_persistent(true);
    request_room(cellar);
    run(10);
    EXPECT_FALSE(kept);
    request_room(hall);
    // The alarm drops from 3 to 2 in frame 1, stands still while the cellar is shown through frame
    // 11, then reaches 1 in frame 12 and fires in frame 13.
    run(5);
    EXPECT_TRUE(kept);
    EXPECT_THAT(diary, ElementsAre("kept end", "kept start", "kept alarm 0 at 13"));
}

TEST_F(WorldTest, PathsAreRelativeReversibleAndSilentWhenAborted) {
    // The path is 30 + 40 = 70 long, and a speed of 20 times the points' 0.5 gives 10 a frame, so
    // the whole way takes 7 frames. Probes start at the origin, so the path ends for them at (30,
    // 40), not (130, 140).
    const Path path{{{100, 100}, 0.5}, {{130, 100}, 0.5}, {{130, 140}, 0.5}};
    Probe& through = make("through");
    Probe& back = make("back");
    Probe& aborted = make("aborted");
    for (Probe& probe : each<Probe>()) probe.follow_path(path, 20);
    run(2);
    // Two frames out and two back bring this probe to its start in frame 4, which counts as an
    // arrival too.
    back.path_run->speed *= -1;
    aborted.abort_path();
    run(9);
    EXPECT_THAT(diary, ElementsAre("back arrived at 4", "through arrived at 7"));
    EXPECT_EQ(through.position(), (Vec2{30, 40}));
    EXPECT_EQ(back.position(), Vec2());
    EXPECT_EQ(aborted.position(), (Vec2{20, 0}));
}

TEST_F(WorldTest, BoxesFollowMirrorAndAngleAndExactHitsFollowTheAlpha) {
    Probe& probe = make("probe");
    EXPECT_FALSE(probe.box_contains({}));

    const Image gear = Image::builtin("spr_gear");
    probe.set_image(gear);
    // Just inside the corner, the point is in the box but on a transparent part of the picture.
    const Vec2 corner = gear.bounds().corner() + both(2);
    EXPECT_TRUE(probe.box_contains(corner));
    EXPECT_FALSE(probe.shape_contains(corner));
    EXPECT_TRUE(probe.shape_contains({25, 0}));
    gear.free();
    EXPECT_FALSE(probe.box_contains({}));

    probe.hand_set_box = Rect{10, 0, 20, 5};
    probe.scale = {-2, 1};
    // Mirroring turns 10 to 20 into -20 to -40, and the edges must come back in ascending order.
    EXPECT_EQ(probe.box(), (Rect{-40, 0, -20, 5}));
    probe.angle = 90;
    // The point (-30, 2) of the mirrored box turns to (2, 30) at 90 degrees.
    EXPECT_TRUE(probe.shape_contains({2, 30}));
}

TEST(Input, AQuickTapTakesTwoFramesAndIsSeenWhereItLanded) {
    Input input;
    input.move_pointer(1, {5, 5});
    input.set_button(1, MouseButton::left, true);
    input.move_pointer(1, {9, 9});
    input.set_button(1, MouseButton::left, false);

    // All four events came before any frame. The release is held back for the next one, and each
    // frame shows the pointer where its own event happened.
    input.begin_frame();
    EXPECT_TRUE(input.pointer(1).left.pressed && !input.pointer(1).left.released);
    EXPECT_EQ(input.pointer(1).at, (Vec2{5, 5}));
    input.begin_frame();
    EXPECT_TRUE(input.pointer(1).left.released);
    EXPECT_EQ(input.pointer(1).at, (Vec2{9, 9}));
}

TEST(Input, AQuickChordIsSeenWholeAndLosingFocusLetsGoOfEverything) {
    Input input;
    // Both keys go down before either comes up, so one frame must show them together.
    for (const bool down : {true, false}) {
        input.set_key(Key::left_ctrl, down);
        input.set_key(Key::z, down);
    }
    input.begin_frame();
    EXPECT_TRUE(input.key(Key::left_ctrl).held && input.key(Key::z).pressed);

    input.set_key(Key::tab, true);
    input.set_button(2, MouseButton::left, true);
    input.release_all();
    input.begin_frame();
    // The presses were still waiting when focus was lost, so they take a frame of their own before
    // the releases appear.
    input.begin_frame();
    EXPECT_TRUE(input.key(Key::tab).released && input.pointer(2).left.released);
}

}  // namespace
