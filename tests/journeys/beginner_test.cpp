/*
 * Plays the tutorial through by following the pointing hand, on several window shapes and systems,
 * and disturbs it on the way with resizes, restarts, misplaced taps and drags, and random
 * fidgeting. A test starts a Play, gives it to a Beginner, reaches the menu, and then asks for
 * hands until a stage is reached. The helpers take no game as argument: they read the stage, step,
 * view and instances of the one that is running, so they need a live Play. Progress is judged by
 * stage and step, and the result mostly by what the hotel's save holds.
 */
#include "journeys/beginner.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "drive/commands.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/storage.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/text_files.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/rewards/pickups.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/painting/paint_buttons.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "hotel/tablet/controls.hpp"
#include "hotel/tablet/icon.hpp"
#include "hotel/tablet/tablet.hpp"
#include "household/eggs/egg_box.hpp"
#include "household/living/aquarium.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/tutorial_steps.hpp"
#include "items/upcalls.hpp"
#include "support/looks.hpp"
#include "support/saves.hpp"

namespace {

// The shapes run from 4:3 through 16:9 to 21:9. One test plays all of them on each system; the
// fidgeting test picks one by its seed.
constexpr Vec2 screens[]{{1024, 768}, {1280, 720}, {2520, 1080}};

// Streamed after an assertion, this runs only when the assertion has failed, so it tells the stage
// and step at which the child got stuck.
std::string whereabouts() {
    return fmt::format("Stuck in stage {} at step {}", static_cast<int>(tutorial_stage()), tutorial_step());
}

// Reads the save and not the running game, so it also proves that the new day was written. The -1
// for FTUE keeps a missing entry from passing for the expected 0.
void expect_second_morning() {
    const Record hotel = saved_hotel();
    EXPECT_EQ(hotel.integer("FTUE", -1), 0);
    EXPECT_EQ(hotel.integer("coin_cnt"), 32);
    EXPECT_EQ(hotel.integer("cur_day"), 1);
    EXPECT_EQ(hotel.integer("day_timer"), 5400);
    EXPECT_EQ(hotel.record("room_2").integer("mood"), 50);
    EXPECT_EQ(hotel.record("room_2").integer("wish"), saved_none);
}

TEST(Beginner, LearnsEveryLessonAndIsFirstSavedInTheEvening) {
    Play play({.size = {1280, 720}});
    Beginner child(play);
    play.reach_menu();
    using enum Tutorial;
    // The gauge is read on arrival at a stage, so it shows what the lessons before that stage
    // earned: 60 on reaching paint, then 70, 75 and 80.
    for (const auto& [stage, gauge] : {std::pair{paint, 60}, {skin, 70}, {wish_list, 75}, {eggs, 80}}) {
        ASSERT_TRUE(child.follows_hands_until(stage)) << whereabouts();
        EXPECT_EQ(the<obj_mood_scale_room>()->mood_val, gauge);
        // Nothing may be saved before the evening. This is why a restart in one of these stages
        // begins at the menu again, which FinishesAfterQuittingInEveryStage relies on.
        EXPECT_FALSE(storage().read_map("hotel_data.json"));
    }

    ASSERT_TRUE(child.follows_hands_until(tips)) << whereabouts();
    // The doubled braces are fmt's escape for single ones: stage 1 looks for
    // "new_ftue":{"start":"1"}. A count of exactly 1 catches a start that is reported twice as
    // well as one left out.
    for (int stage = 1; stage <= 6; ++stage) {
        EXPECT_EQ(play.count_events("other", fmt::format(R"("new_ftue":{{"start":"{}"}})", stage)), 1) << stage;
    }
    EXPECT_EQ(play.count_events("other", R"({"quests":"right"})"), 4);
    // The evening's save differs from the second morning's in each number: the coins go from 5 to
    // 32, the day timer from 0 to 5400, the mood from 75 to 50 and FTUE from 7 to 0.
    const Record evening = saved_hotel();
    EXPECT_EQ(evening.integer("FTUE"), 7);
    EXPECT_EQ(evening.integer("day_timer", -1), 0);
    EXPECT_EQ(evening.integer("coin_cnt"), 5);
    EXPECT_EQ(evening.record("room_2").integer("mood"), 75);
    EXPECT_EQ(get_undone_wishlish_items(first_suite).size(), 4);

    ASSERT_TRUE(child.follows_hands_until(over)) << whereabouts();
    expect_second_morning();

    // What the child made of the suite is still there.
    play.restart();
    play.reach_menu();
    // Looks for the names in the room's saved text, so the suite need not be entered again.
    for (const char* prefab : {"sofa_6", "picture_06"}) {
        EXPECT_THAT(file_read_text("saved/rooms/room_living_room_f011.json"), testing::HasSubstr(prefab));
    }
}

TEST(Beginner, FinishesOnEveryScreenAndSystem) {
    std::uint64_t seed = 1;
    for (const System system : {System::desktop, System::android, System::ios}) {
        for (const Vec2 size : screens) {
            SCOPED_TRACE(fmt::format("System {}, {} x {}", static_cast<int>(system), size.x, size.y));
            // The seed is raised before use, so the nine games get the seeds 2 to 10 and no two of
            // them play with the same one.
            Play play({.size = size, .system = system, .seed = ++seed});
            play.reach_menu();
            ASSERT_TRUE(Beginner(play).follows_hands_until(Tutorial::over)) << whereabouts();
            expect_second_morning();
        }
    }
}

/// Each time, the suite fills the window, and the next hand starts in it and runs its whole way in it: the view moves
/// to what the lesson shows, and the guest walks into it. The window changes right after a hand, or in the frames
/// before the next one is due, while the view still zooms to the new shape.
TEST(Beginner, FinishesThoughTheWindowChangesShapeAroundEveryHand) {
    // With -1 the wait below is skipped and the window changes right after the hand. With 1 or 3
    // it changes once the tutorial's alarm has run down to that many frames.
    for (const int frames_before_hand : {-1, 1, 3}) {
        SCOPED_TRACE(fmt::format("{} frames before the hand", frames_before_hand));
        Play play({.size = {1560, 720}});
        Beginner child(play);
        play.reach_menu();
        int hands = 0;
        while (hands < 80 && tutorial_stage() != Tutorial::tips) {
            ASSERT_TRUE(child.follows_next_hand(Tutorial::tips)) << whereabouts();
            EXPECT_THAT(child.hand_path_off_window(), testing::IsEmpty()) << whereabouts();
            const auto* script = the<obj_scenario_controller>();
            // Without a controller there is no alarm to read, and a hand that is already there
            // needs no waiting for. Both count as due, so that the loop does not sit out its ten
            // seconds.
            const auto is_due = [&] {
                return !script || the<PointingHand>() ||
                       script->alarm[obj_scenario_controller::tutorial_alarm] <= frames_before_hand;
            };
            // Running out of time is no failure here: the window then changes anyway, and the next
            // pass checks that a hand still comes.
            if (frames_before_hand > 0) (void)play.wait_until(is_due, seconds(10));
            // The game starts at 1560 x 720, so the first change goes to 1024 x 768 and the two
            // then take turns. In this way each pass really changes the shape.
            const Vec2 window = ++hands % 2 ? Vec2{1024, 768} : Vec2{1560, 720};
            resize_window(window);
            play.step();
            EXPECT_EQ(view().port_size, window) << whereabouts();
        }
        EXPECT_EQ(tutorial_stage(), Tutorial::tips);
    }
}

/// The heart tour's hand is made on the interface layer from where the hearts are seen. Once the window has changed
/// shape the view takes a few frames to zoom out to the new one; a hand made meanwhile would point where the hearts
/// are seen no more, below them, and into the window's bottom edge.
TEST(Beginner, PointsAtTheHeartsWhereTheyLieThoughTheWindowChangedShapeJustBefore) {
    Play play({.size = {1024, 768}});
    Beginner child(play);
    play.reach_menu();
    using enum Tutorial;
    // The cast makes the pair's second type int, so that the step of another lesson fits into the
    // same list.
    for (const auto& [stage, hearts_step] : {std::pair{wish_list, int(list_step::hearts)}, {eggs, egg_step::hearts}}) {
        SCOPED_TRACE(fmt::format("Stage {}", static_cast<int>(stage)));
        const auto is_at_hearts = [&] { return is_tutorial_at(stage, hearts_step); };
        const auto hand_is_new = [] {
            return each<PointingHand>().first_where(
                [](const PointingHand& hand) { return hand.alpha <= 0.2 && !hand.is_pressing(); });
        };
        // Stops at the hearts step before their hand is followed. Waiting for either the step or a
        // new hand matters: asking the child straight away could make it follow the very hand that
        // is to be examined.
        for (int hint = 0; !is_at_hearts(); ++hint) {
            ASSERT_TRUE(hint < 60 && play.wait_until([&] { return is_at_hearts() || hand_is_new(); }, seconds(30)));
            if (!is_at_hearts()) {
                ASSERT_TRUE(child.follows_next_hand(over)) << whereabouts();
            }
        }
        const auto* script = the<obj_scenario_controller>();
        // One frame is left on the alarm, so the resize below falls just before the hand is due,
        // while the view has yet to zoom to the new shape.
        ASSERT_TRUE(play.wait_until([&] { return script->alarm[obj_scenario_controller::tutorial_alarm] == 1; }));
        // Hands that exist already are remembered by id, so that one of them is not taken for the
        // hand made after the resize.
        std::set<std::uint32_t> earlier;
        for (const PointingHand& hand : each<PointingHand>()) earlier.insert(hand.handle().id);
        resize_window({1560, 720});
        const auto new_hand = [&] {
            return each<PointingHand>().first_where(
                [&](const PointingHand& hand) { return !earlier.contains(hand.handle().id); });
        };
        ASSERT_TRUE(play.wait_until([&] { return new_hand() != nullptr; }, seconds(5)));
        // The path is turned into window pixels as soon as the hand exists, and compared with the
        // hearts half a second later, when the view has had time to settle. A hand aimed through a
        // view still in motion would miss them then.
        std::vector<Vec2> path;
        for (const Vec2 point : new_hand()->gesture()) path.push_back(window_point(*new_hand(), point));
        play.step(seconds(0.5));
        for (const Vec2 point : path) {
            EXPECT_TRUE(view().port().contains(point)) << point.x << ", " << point.y;
            // The hand is to point 30 room units above a heart's own position. Two window pixels
            // are allowed for rounding.
            const auto is_on_it = [&](const obj_heart& heart) {
                return distance(point, view().room_to_window({heart.x, heart.y - 30})) < 2;
            };
            EXPECT_TRUE(each<obj_heart>().first_where(is_on_it)) << point.x << ", " << point.y;
        }
        // Back to the starting shape, so that the second lesson meets the same change from 1024 x
        // 768 to 1560 x 720.
        resize_window({1024, 768});
    }
}

TEST(Beginner, FinishesAfterQuittingInEveryStage) {
    Play play;
    Beginner child(play);
    play.reach_menu();
    using enum Tutorial;
    // Quitting before tips sends the child back to the menu, so it plays all the earlier lessons
    // again to reach the next stage in the list. From tips on it resumes at tips: quitting in
    // next_day leads there too.
    for (const Tutorial stage : {menu, fish, paint, skin, wish_list, eggs, tips, next_day}) {
        ASSERT_TRUE(child.follows_hands_until(stage)) << whereabouts();
        // Deep enough into the stage to have changed something.
        const int hints = stage >= paint && stage <= eggs ? 3 : 0;
        // Passing over as the stage keeps the wait from ending early when the next lesson begins,
        // so three hands are really followed.
        for (int hint = 0; hint < hints; ++hint) ASSERT_TRUE(child.follows_next_hand(over));
        play.step(seconds(1));
        play.restart();
        ASSERT_TRUE(play.wait_for_room(rm_menu));
        EXPECT_EQ(tutorial_stage(), stage >= tips ? tips : menu);
    }
    ASSERT_TRUE(child.follows_hands_until(over)) << whereabouts();
    expect_second_morning();
}

template <class Button>
void press_and_go_back(Play& play) {
    // The button must be on screen, as it is used without a check. Each mishap that uses this is
    // therefore tied to a step at which its button is shown.
    play.tap(*the<Button>());
    play.hit_key(Key::backspace);
}

TEST(Beginner, IsLedBackFromEveryDeadEnd) {
    struct Mishap {
        Tutorial stage;
        int step;
        void (*commit)(Play&);
    };
    using enum Tutorial;
    // One game suffers all of these in turn, so they must stand in the order in which the tutorial
    // reaches their steps. The loop below waits for the exact step, and one that has gone by would
    // use up its 30 hints and fail.
    const Mishap mishaps[]{
        {fish, 0,
         [](Play& play) {
             // Lets the food go over the tablet's ribbon, 40 pixels right of and 10 below the
             // ribbon's position.
             const Vec2 ribbon = window_position(*decor_tablet()->lentochka) + Vec2{40, 10};
             play.drag(Play::middle_of(*the<obj_item_interact_fish_food>()), ribbon);
         }},
        {paint, 2,
         [](Play& play) {
             play.tap({900, 200});
         }},
        {paint, paint_step::pick_color, press_and_go_back<obj_paint_btn_palitra>},
        {paint, paint_step::accept, press_and_go_back<obj_paint_btn_accept>},
        {skin, skin_step::accept, press_and_go_back<obj_planshet_btn_accept>},
        {eggs, 5,
         [](Play& play) {
             const Vec2 box = Play::middle_of(*the<obj_item_interact_eggs_pack>());
             // Lifts the box and lets it go only 30 pixels lower, so it has been dragged but has
             // hardly left its place.
             play.drag(box, box + Vec2{0, 30});
         }},
    };
    Play play;
    Beginner child(play);
    play.reach_menu();
    for (const Mishap& mishap : mishaps) {
        for (int hint = 0; !is_tutorial_at(mishap.stage, mishap.step); ++hint) {
            ASSERT_TRUE(hint < 30 && child.follows_next_hand(over)) << whereabouts();
            // Gives the game a second to act on the gesture before the step is looked at again.
            play.step(seconds(1));
        }
        mishap.commit(play);
        play.step(10);
    }
    ASSERT_TRUE(child.follows_hands_until(over)) << whereabouts();
    // As many as in an undisturbed game: a mishap neither loses a right answer nor makes one count
    // twice.
    EXPECT_EQ(play.count_events("other", R"({"quests":"right"})"), 4);
}

/// Slips that once left the child without a hand, or with one that pointed where nothing was, each made as soon as
/// the lesson has reached that step. Each is followed by hands that start on the screen and lead on.
TEST(Beginner, IsLedOnAfterEverySlipOnASquarerScreen) {
    struct Slip {
        Tutorial stage;
        int step;
        void (*commit)(Play&);
    };
    using enum Tutorial;
    const Slip slips[]{
        {fish, 0,
         [](Play& play) {
             play.drag(Play::middle_of(*the<obj_item_interact_fish_food>()), {30, 100});
         }},
        // A second finger goes on painting the finished sofa while the tick bounces and the screen slides away. Each
        // dab on it fills it anew, and then it takes no paint for half a second: the tick is pressed just before the
        // next dab.
        {paint, paint_step::accept,
         [](Play& play) {
             const obj_paint_controller& screen = *the<obj_paint_controller>();
             // Worked out once, while the paint screen stands in its place. The second finger then
             // keeps to this spot of the window as the screen slides away, and nothing reads the
             // controller after it has gone.
             const Vec2 middle = view().interface_to_window(screen.position() + obj_paint_controller::pos_draw);
             play.press(middle, 1);
             play.step(14);
             play.press(Play::middle_of(*the<obj_paint_btn_accept>()));
             // Pointer 1 jumps between 60 pixels left and 60 right of the middle until the
             // controller is gone. Pointer 0 lets go of the tick after the first jump, so the tick
             // is completed while painting goes on.
             for (int frame = 0; the<obj_paint_controller>(); ++frame) {
                 play.move(middle + Vec2{frame % 2 ? 60.0 : -60.0, 0}, 1);
                 if (frame == 0) play.release();
             }
             play.release(1);
             // The tick must have counted in spite of the second finger.
             EXPECT_EQ(tutorial_step(), paint_step::hearts);
         }},
        {skin, sofa_step::choose_action,
         [](Play& play) {
             play.tap(*the<obj_item_btn>());
             // Shortly before the hand would point at the wished skin.
             ASSERT_TRUE(play.wait_until(
                 [] { return the<obj_scenario_controller>()->alarm[obj_scenario_controller::tutorial_alarm] <= 17; }));
             // Tells the tablet with the skins from the spawner, as both kinds may exist at once.
             // A close button is matched through its papa, which may be null.
             const auto is_skins = [](const auto& tablet) { return !tablet.is_spawner; };
             play.tap(*each<obj_planshet_btn_close>().first_where(
                 [&](const auto& button) { return button.papa && is_skins(*button.papa); }));
             // A hand that was up when the tablet was closed may stay while it leaves. Any other
             // hand that appears before the tablet is gone is an error.
             const PointingHand* shown = the<PointingHand>();
             while (each<obj_planshet>().first_where(is_skins)) {
                 const PointingHand* now = the<PointingHand>();
                 EXPECT_TRUE(!now || now == shown) << "A hand points into the tablet that is leaving";
                 play.step();
             }
         }},
    };
    Play play({.size = {1024, 768}});
    Beginner child(play);
    play.reach_menu();
    for (const Slip& slip : slips) {
        // A later step of the same lesson will do as well, unlike in IsLedBackFromEveryDeadEnd,
        // which wants the exact one. For fish and step 0 this means as soon as the lesson has
        // begun.
        for (int hint = 0; !in_lesson(slip.stage) || tutorial_step() < slip.step; ++hint) {
            ASSERT_TRUE(hint < 30 && child.follows_next_hand(over)) << whereabouts();
            play.step(seconds(1));
        }
        slip.commit(play);
        play.step(10);
        // Three hands and not one, so that a first good hand cannot hide a second that leads
        // nowhere.
        for (int hint = 0; hint < 3; ++hint) {
            ASSERT_TRUE(child.follows_next_hand(over)) << whereabouts();
            EXPECT_THAT(child.hand_path_off_window(), testing::IsEmpty()) << whereabouts();
        }
    }
    ASSERT_TRUE(child.follows_hands_until(over)) << whereabouts();
}

/// The wish-list lesson hides its hand while a catalogue picture is lifted, so a drag that does not put up the
/// picture that the hand showed must bring the hand back. In the open catalogue only that picture takes touches; its
/// neighbour is let take them here, as pictures once did when a resize left them under the bars.
TEST(Beginner, IsShownTheWayAgainAfterLiftingAnotherPicture) {
    Play play;
    Beginner child(play);
    play.reach_menu();
    for (int hint = 0; !is_tutorial_at(Tutorial::wish_list, list_step::lift_icon); ++hint) {
        ASSERT_TRUE(hint < 40 && child.follows_next_hand(Tutorial::over)) << whereabouts();
    }
    obj_planshet_icon* other = nullptr;
    double last_y = 0;
    // A picture that still moves would slip from under the finger. It counts as still when its y
    // equals that of the look before: with 200, 180, 180 the third look is the first to pass. The
    // icon is fetched anew each time, as it may be null until the catalogue has it.
    ASSERT_TRUE(play.wait_until([&] {
        other = decor_tablet()->icon(tutorial_decor_entry - 1);
        const bool is_still = other && std::exchange(last_y, other->y) == other->y;
        return is_still && !is_any_tablet_busy() && decor_tablet()->window().contains(other->position());
    }));
    other->mt_enable = true;

    play.hold(Play::middle_of(*other));
    play.slide(view().port().centre());
    // Lifting moves the lesson on whichever picture it was. Letting go of the wrong one must then
    // lead back to open_tablet, and not leave it waiting for a drop.
    EXPECT_EQ(tutorial_step(), list_step::drop_icon);
    play.release();
    EXPECT_EQ(tutorial_step(), list_step::open_tablet);
    // The old hand has to be gone first, or the next line would take it for the one that comes
    // back.
    ASSERT_TRUE(play.wait_until([] { return !the<PointingHand>(); }));
    EXPECT_TRUE(play.wait_until([] { return the<PointingHand>(); }, seconds(3)));
    EXPECT_TRUE(child.follows_hands_until(Tutorial::eggs)) << whereabouts();
}

/// Food let go of in a corner of the window lands where the child can see all of it and reach it again, and where the
/// next hand, which starts on it, shows.
TEST(Beginner, PutsTheFishFoodDownClearOfTheFixedControlsInEveryCornerOnEveryShapeOfScreen) {
    // Last the corner nearest the aquarium, where the food might be eaten.
    constexpr Vec2 corners[]{{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1560, 720}}) {
        Play play({.size = size});
        Beginner child(play);
        play.reach_menu();
        ASSERT_TRUE(child.follows_hands_until(Tutorial::fish));
        ASSERT_TRUE(play.wait_until([] { return the<PointingHand>() && the<obj_item_interact_fish_food>(); }));
        for (const Vec2 corner : corners) {
            const std::string where = fmt::format("{} x {}, corner ({}, {})", size.x, size.y, corner.x, corner.y);
            obj_item& food = *the<obj_item_interact_fish_food>();
            // Keeps 10 pixels off the edges: in a window of 1024 x 768 the corner (1, 1) becomes
            // (1014, 758) and (0, 1) becomes (10, 758).
            play.drag(Play::middle_of(food), both(10) + (size - both(20)) * corner);
            // The food may still travel after it is let go of, so its place is judged once it has
            // come to rest.
            ASSERT_TRUE(play.wait_until([&] { return !food.md && !food.is_move_by_curve; })) << where;
            const Rect box = window_box(food);
            EXPECT_TRUE(view().port().contains(box.corner()) && view().port().contains({box.right, box.bottom}))
                << where;
            // The ribbon exists only with its tablet. It and the other controls may be null or
            // invisible, and are then passed over below, since nothing can lie under them.
            const obj_planshet_lentochka* ribbon = decor_tablet() ? decor_tablet()->lentochka.get() : nullptr;
            for (const Instance* control : std::initializer_list<const Instance*>{
                     ribbon, the<obj_btn_home>(), the<obj_coin_indicator>(), the<obj_mood_scale_room>()}) {
                if (!control || !control->visible) continue;
                const Rect pressed = window_box(*control);
                // Width and height of the overlap, negative where the boxes are apart. Food from
                // 100 to 160 beside a control from 150 to 200 gives an across of 10, which matters
                // only if down is above 4 too: boxes that merely touch at the edges pass.
                const double across = std::min(box.right, pressed.right) - std::max(box.left, pressed.left);
                const double down = std::min(box.bottom, pressed.bottom) - std::max(box.top, pressed.top);
                EXPECT_FALSE(across > 4 && down > 4) << where << ": under " << control->kind_name();
            }
        }
    }
}

/// Taps, drags and the back key, all over the screen.
void fidget(Play& play, Random& whim) {
    const auto anywhere = [&] { return view().window_size * Vec2{whim.real(0, 1), whim.real(0, 1)}; };
    for (int times = whim.integer(0, 12); times > 0 && !tutorial_over(); --times) {
        // Three times in ten it starts where the finger last was, so that the same thing gets
        // touched again; otherwise at a random point. The start is drawn even if the back key is
        // then chosen.
        const Vec2 start = whim.chance(0.3) ? input().pointer(0).at : anywhere();
        // The back key comes in one case out of twenty. The rest is split evenly between taps and
        // drags, about 47 in a hundred each.
        if (whim.chance(0.05)) {
            play.hit_key(Key::backspace);
        } else if (whim.chance(0.5)) {
            play.tap(start);
        } else {
            play.drag(start, anywhere());
        }
        play.step(whim.integer(0, 12));
    }
}

TEST(Beginner, FinishesThoughItFidgetsBetweenTheHints) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // The seeds 1 to 6 go through the three screens twice, beginning with the second. The
        // child's whims have their own generator with the same seed, so the seed in a failure
        // message is enough to repeat the game.
        Play play({.size = screens[seed % std::size(screens)], .system = System::android, .seed = seed});
        Beginner child(play);
        Random whim(seed);
        play.reach_menu();
        for (int hint = 0; hint < 60 && tutorial_stage() != Tutorial::tips && !tutorial_over(); ++hint) {
            // It keeps still in the menu stage and fidgets before each hand in later ones.
            // Fidgeting may itself end the tutorial, which the loop's condition and the wait for
            // over both allow for.
            if (tutorial_stage() != Tutorial::menu) fidget(play, whim);
            ASSERT_TRUE(child.follows_next_hand(Tutorial::over)) << whereabouts() << " with seed " << seed;
        }
        EXPECT_TRUE(child.follows_hands_until(Tutorial::over)) << whereabouts() << " with seed " << seed;
    }
}

/// What of the guest, its cloud and the cloud's buttons shows only in part, or not at all.
std::set<std::string> guests_parts_off_window() {
    std::vector<const Instance*> parts{the<obj_pers>()};
    std::set<std::string> off;
    for (const obj_wish& cloud : each<obj_wish>()) {
        if (!cloud.visible) {
            // A hidden cloud is reported itself and its buttons are not looked at. The stage and
            // step in the text tell apart the moments at which something was cut off, while the
            // set drops repeats.
            off.insert(fmt::format("hidden cloud in stage {} at step {}", static_cast<int>(tutorial_stage()),
                                   tutorial_step()));
            continue;
        }
        parts.push_back(&cloud);
        // The cloud may lack either button. Those on the interface layer do not move with the
        // room, and those with no alpha cannot be seen, so neither kind is judged.
        for (const Instance* button : {Ref<Instance>(cloud.change_btn).get(), Ref<Instance>(cloud.hint_btn).get()}) {
            if (button && !button->is_on_interface() && button->alpha > 0) parts.push_back(button);
        }
    }
    for (const Instance* part : parts) {
        const Rect box = part ? window_box(*part) : Rect{};
        if (part && !(view().port().contains(box.corner()) && view().port().contains({box.right, box.bottom}))) {
            off.insert(fmt::format("{} in stage {} at step {}", part->kind_name(), static_cast<int>(tutorial_stage()),
                                   tutorial_step()));
        }
    }
    return off;
}

TEST(Beginner, SeesEveryHandWholeWithTheGuestAndItsCloudAndNoHatOnTheGuestOnEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1560, 720}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Play play({.size = size});
        Beginner child(play);
        std::vector<Vec2> corners;
        std::set<std::string> hats;
        std::set<std::string> guests_parts_cut;
        std::uint32_t last_hand = 0;
        // Refers to the locals above, so hands may be followed only while these live. It collects
        // and asserts nothing, which leaves one check for the whole tutorial at the end.
        child.on_watching = [&](const PointingHand& hand) {
            // As it appears.
            if (std::exchange(last_hand, hand.handle().id) != hand.handle().id) {
                std::ranges::copy(guests_parts_off_window(), std::inserter(guests_parts_cut, guests_parts_cut.end()));
            }
            const Rect box = window_box(hand);
            corners.insert(corners.end(), {box.corner(), {box.right, box.bottom}});
            // Hats are looked for only while the guest has no tasks.
            const obj_pers* guest = the<obj_pers>();
            if (guest && guest->tasks.empty())
                std::ranges::copy(things_on_head(*guest), std::inserter(hats, hats.end()));
        };
        play.reach_menu();
        ASSERT_TRUE(child.follows_hands_until(Tutorial::over)) << whereabouts();
        // The smallest box around all corners lies in the window exactly when each of them does.
        // The window keeps its size here, so checking once at the end is enough, and the message
        // shows how far the hands reached.
        const Rect reach = Rect::around(corners);
        EXPECT_TRUE(view().port().contains(reach.corner()) && view().port().contains({reach.right, reach.bottom}))
            << reach.left << ", " << reach.top << ", " << reach.right << ", " << reach.bottom;
        EXPECT_THAT(hats, testing::IsEmpty());
        EXPECT_THAT(guests_parts_cut, testing::IsEmpty());
    }
}

}  // namespace
