/*
 * Checks the pointing hands that demonstrate a gesture and the guide window that shows how to
 * fulfil a wish. The hand tests start gestures in an empty room and watch where the hands press,
 * when they disappear and whether they fit on the screen. The guide tests open the window from a
 * voiced wish, or build a storyboard directly and look at its pictures. A hand removes itself when
 * its gesture is over or when help_hide is called.
 */
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "guests/hints/hands.hpp"
#include "guests/hints/wish_guide.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "support/visit.hpp"

namespace {

constexpr const char* sofa_picture = "sprites\\items\\soft_furniture\\sofa_1.png";

TEST(Hands, DragThroughEveryPointAndGo) {
    Play play;
    play.start_empty();
    // The repeated point makes a leg of no length, which must not hold up the gesture. The hand
    // still has to go on to 300, 150.
    help_hand({100, 100}, {{300, 100}, {300, 100}, {300, 150}});
    // The last number of a point is the frames taken to reach it: 90 pixels in 9 frames is 10 a
    // frame, so 10, 0 is passed on the way. Letting go takes effect on arrival, so the hand is
    // still pressing at 90, 20. The empty guide after this one must create no hand.
    start_hand_guide({{{0, 0}, true, 0}, {{90, 0}, true, 9}, {{90, 30}, false, 3}});
    start_hand_guide({});
    ASSERT_EQ(each<PointingHand>().count(), 2);

    std::vector<Vec2> pressed_at;
    // The condition does two jobs: it notes the pressed positions as the frames pass, and it ends
    // the wait when the last hand has gone.
    ASSERT_TRUE(play.wait_until([&] {
        for (const PointingHand& hand : each<PointingHand>()) {
            if (hand.is_pressing()) pressed_at.push_back(hand.position());
        }
        return each<PointingHand>().empty();
    }));
    for (const Vec2 point : {Vec2{100, 100}, {120, 100}, {300, 100}, {300, 140}, {0, 0}, {10, 0}, {90, 0}, {90, 20}}) {
        EXPECT_TRUE(std::ranges::any_of(pressed_at, [&](Vec2 at) { return nearly(distance(at, point), 0); }))
            << point.x << ", " << point.y;
    }
}

TEST(Hands, GiveUpTheirGestureWhenHidden) {
    Play play;
    play.start_empty();
    // Hides the hands before their first frame, early on and well into the gesture. The guide's
    // 100 frames are not over in any of these cases.
    for (const int frames_shown : {0, 4, 25}) {
        help_hand({}, {{900, 0}});
        start_hand_guide({{{}, true, 100}});
        play.step(frames_shown);
        help_hide();
        play.step(10);
        EXPECT_TRUE(each<PointingHand>().empty()) << frames_shown;
    }
}

TEST(Hands, HangInsideTheScreenWhereverTheyPointOnEveryShapeOfScreen) {
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1560, 720}}) {
        Play play({.size = size});
        play.start_empty();
        // Interface points and room points use different coordinates, so each kind gets its own
        // rectangle, 15 in from the edges. Four interface corners with two hands each and two room
        // corners make the ten hands counted below.
        const Vec2 corner = view().interface_size - both(15);
        const Rect room = global().view_box().grown(both(-15));
        for (const Vec2 point : {Vec2{15, 15}, {corner.x, 15}, {15, corner.y}, corner}) {
            help_hand(point, {}, true);
            start_hand_guide({{point, true, 10}, {point - Vec2{0, 100}, false, 10}}, true);
        }
        for (const Vec2 point : {room.corner(), Vec2{room.right, room.bottom}}) help_hand(point);
        play.step(20);
        ASSERT_EQ(each<PointingHand>().count(), 10);
        for (const PointingHand& hand : each<PointingHand>()) {
            const Rect box = window_box(hand);
            // Two opposite corners inside the port are enough to prove that the whole upright box
            // is inside.
            EXPECT_TRUE(view().port().contains(box.corner()) && view().port().contains({box.right, box.bottom}))
                << size.x << " x " << size.y << " at " << hand.x << ", " << hand.y;
        }
    }
}

using Guide = Visit;

TEST_F(Guide, ClosesByItsCrossTheBackKeyOrTheShadeAndLeavesNothing) {
    enter({{"coin_cnt", 5}});
    voice({WishType::drink, "tea"});
    const std::function<void()> ways_out[]{
        [&] { play.click(*the<obj_wish_hint_dlg>()->close_btn); },
        [&] { play.hit_key(Key::backspace); },
        [&] {
            play.tap({20, 300});
        },
    };
    for (const auto& close : ways_out) {
        play.click(*the<obj_btn_help_wish>());
        play.tap(room_centre);
        play.step(15);
        ASSERT_TRUE(the<obj_wish_hint_dlg>());
        EXPECT_EQ(each<obj_wish_hint_item>().count_if([](auto& item) { return item.skeleton().skin() == "orange"; }),
                  3);
        close();
        play.step(10);
        // Besides the window, its items and the screen lock must go too, or the game would stay
        // blocked behind a closed guide.
        EXPECT_FALSE(the<obj_wish_hint_dlg>() || the<obj_wish_hint_item>() || is_screen_locked());
    }
    // Three openings took 5 coins in total, so the hint is paid for once per wish and opens again
    // for nothing.
    EXPECT_EQ(coin_count(), 0);
}

TEST_F(Guide, HasRealPicturesAndPosesForEveryWish) {
    enter();
    std::vector<Wish> wishes{{WishType::skin, "soft_furniture\\sofa_6", -1, sofa_picture},
                             {WishType::paint, "sofa_1", 2, sofa_picture}};
    for (const WishType type : {WishType::activity, WishType::drink, WishType::food}) {
        for (const std::string_view name : wish_names(type)) wishes.push_back({type, std::string(name)});
    }
    for (const Wish& wish : wishes) {
        SCOPED_TRACE(wish.scen_name);
        const HintPictures pictures = make_storyboard(wish).arr_sprites;
        EXPECT_GE(pictures.size(), 4);
        for (const HintPicture& picture : pictures) {
            // The gear and the fake skeleton are what a picture falls back to when its real image
            // cannot be had, so finding either means a gap in the guide.
            EXPECT_TRUE(picture.spr && picture.spr != spr_gear() && picture.spr != skeleton_fake());
            if (picture.anim_name.empty()) continue;
            // An animation must be longer than the frame it is frozen at. With no frame given, the
            // length must still be above 0.
            EXPECT_GT(Skeleton(picture.spr).length(picture.anim_name), picture.frame.value_or(0)) << picture.anim_name;
        }
    }
}

TEST_F(Guide, OpensNoPictureOutsideTheGamesStorage) {
    enter();
    // Both paths climb out of the storage folder. They must end as gear pictures and not be
    // opened.
    const Storyboard guide = make_storyboard({WishType::skin, "..\\..\\..\\data\\icon", -1, "../data/icon.png"});
    EXPECT_EQ(std::ranges::count(guide.arr_sprites, spr_gear(), &HintPicture::spr), 3);
}

}  // namespace
