/*
 * Plays visits to a suite and checks what the guest gives and asks for: hearts, coins and mood,
 * the judging of wishes, and the cloud, buttons and list that show them. Every test enters a suite
 * first, and from then on the guest, the controller and the suite's saved record can be used. A
 * wish is put in place with voice() or straight into the save, answered or pressed, and followed
 * by stepped frames until the screen has caught up. Saved values and shown values are checked
 * apart, because the save changes at once and the screen only later.
 */
#include <fmt/core.h>

#include <array>
#include <set>

#include "drive/commands.hpp"
#include "framework/globals.hpp"
#include "framework/upcalls.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "guests/hints/wish_guide.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/wishes/decorating_wishes.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "guests/wishes/wish_list_dialog.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/tablet/skin_changer.hpp"
#include "hotel/tablet/tablet.hpp"
#include "items/decorating/skins.hpp"
#include "items/kinds/furniture.hpp"
#include "items/rewards.hpp"
#include "items/tutorial_steps.hpp"
#include "support/decorating.hpp"
#include "support/saves.hpp"
#include "support/visit.hpp"

using enum WishType;

namespace {

// The mood on the gauge, which trails saved_mood(): the save rises as soon as hearts are spawned,
// the gauge only once they are collected.
double shown_mood() {
    return the<obj_mood_scale_room>()->mood_val;
}

using Rewards = Visit;

TEST_F(Rewards, HeartsLandApartAndMoveTheGaugeAsTheyAreSweptUp) {
    enter();
    guest().spawn_hearts(10);
    EXPECT_EQ(saved_mood(), 60);
    play.step(seconds(5));
    // The places are copied because collected hearts vanish, while the loops below still need to
    // pass over where they lay.
    std::vector<Vec2> hearts;
    for (const obj_heart& heart : each<obj_heart>()) {
        EXPECT_GE(std::abs(heart.x - guest().x), 50);
        hearts.push_back(heart.middle());
    }
    ASSERT_EQ(hearts.size(), 10u);
    EXPECT_EQ(shown_mood(), 50);

    play.tap(pixel(hearts.front()));
    const int left = each<obj_heart>().count();
    EXPECT_LT(left, 10);
    // These moves come after the tap has ended, so they must collect nothing even though they
    // cross every heart.
    for (const Vec2 heart : hearts) play.move(pixel(heart));
    EXPECT_EQ(each<obj_heart>().count(), left) << "The finger was lifted";

    // A press on one of the remaining hearts keeps the finger down, so the same moves now sweep up
    // the rest and the gauge reaches the saved 60.
    play.press(pixel(the<obj_heart>()->middle()));
    for (const Vec2 heart : hearts) play.move(pixel(heart));
    play.release();
    play.step(21);
    EXPECT_EQ(shown_mood(), 60);
}

struct WideRewards : Visit {
    WideRewards() : Visit({.size = {1560, 720}}) {}
};

/// Scrolling is refused in the lessons, so there hearts land in view, also those of a guest who is still on its way
/// back into a window that has narrowed.
TEST_F(WideRewards, InALessonHeartsLandWhereTheChildCanSeeThem) {
    enter();
    // The lesson has to be set before the hearts are spawned, since it decides where they may
    // land.
    set_tutorial_stage(Tutorial::fish);
    resize_window({1024, 768});
    play.step();
    // The guest starts outside the view and is sent back in. With the right edge at 1024 she
    // stands at 1084 and heads for 774, so the hearts are spawned while she is still out of sight.
    guest().x = view().camera.right + 60;
    guest().add_move(view().camera.right - 250);
    guest().spawn_hearts(10);
    play.step(seconds(5));
    ASSERT_EQ(each<obj_heart>().count(), 10);
    for (const obj_heart& heart : each<obj_heart>()) {
        // y grows downwards, so the point tested lies 30 units above the heart's own position.
        EXPECT_TRUE(view().port().contains(pixel(heart.position() - Vec2{0, 30}))) << heart.x;
    }
}

TEST_F(Rewards, HeartsLeftLyingStillCountAndCoinsDoNot) {
    enter({{"coin_cnt", 10}});
    // Not every heart brings a coin, so bursts go on until two coins lie there. The bound of 40
    // makes the assertion below fail instead of looping for ever.
    for (int burst = 0; burst < 40 && each<obj_coin>().count() < 2; ++burst) {
        guest().spawn_hearts(1);
        play.step(10);
    }
    ASSERT_EQ(each<obj_coin>().count(), 2);
    play.step(seconds(1));
    each<obj_heart>().destroy_all();
    // Moved 300 units aside, so that the tap takes this coin and not its neighbour: 10 saved coins
    // become 11.
    the<obj_coin>()->x += 300;
    play.tap(*the<obj_coin>());
    EXPECT_EQ(coin_count(), 11);
    play.step(18);
    EXPECT_LT(distance(the<obj_flying_coin>()->position(), the<obj_coin_indicator>()->coin_position()), 0.01);

    // The number of bursts above varies, and so does the mood they saved. Starting again from 50
    // makes the result exact: three hearts left to run out give 53, while the coin that was never
    // tapped leaves the count at 11.
    suite_record(suite).set("mood", 50);
    guest().spawn_hearts(3);
    play.step(seconds(43));
    EXPECT_TRUE(each<Pickup>().empty());
    EXPECT_EQ(coin_count(), 11);
    EXPECT_EQ(shown_mood(), 53);
}

TEST_F(Rewards, AnEntryOfTheListGivesFivePointsAndTenHearts) {
    enter();
    fill_wish_lists(suite);
    const std::string entry = get_undone_wishlish_items(suite).front();
    set_wish_list_done(suite, entry, true);
    // The entry's five points reach the gauge by themselves, 50 to 55, while its ten hearts still
    // lie uncollected. Undoing the entry takes the five back without another frame.
    play.step(seconds(4));
    EXPECT_EQ(shown_mood(), 55);
    EXPECT_EQ(each<obj_heart>().count(), 10);
    set_wish_list_done(suite, entry, false);
    EXPECT_EQ(shown_mood(), 50);
}

using Wishes = Visit;

TEST_F(Wishes, AreJudgedRightCloseOrNotAtAll) {
    const struct {
        Wish wish;
        Wish action;
        // The points the answer must add: 10 for an exact match, 3 for a near miss, 0 for a
        // refusal. Another drink is a near miss, and so is the wished piece in another colour:
        // sofa_1 in colour 2 instead of 5 gives 3, but table_4 in colour 5 gives nothing.
        int hearts;
    } cases[] = {
        {{activity, "fish"}, {activity, "fish"}, 10},
        {{activity, "fish"}, {activity, "tv"}, 0},
        {{drink, "orange"}, {drink, "apple"}, 3},
        {{drink, "orange"}, {food, "bread"}, 0},
        {{food, "eggs"}, {food, ""}, 0},
        {{paint, "sofa_1", 5}, {paint, "sofa_1", 5}, 10},
        {{paint, "sofa_1", 5}, {paint, "sofa_1", 2}, 3},
        {{paint, "sofa_1", 5}, {paint, "table_4", 5}, 0},
        {{skin, "soft_furniture\\sofa_6"}, {skin, "soft_furniture\\sofa_6"}, 10},
        {{skin, "soft_furniture\\sofa_6"}, {skin, "soft_furniture\\sofa_2"}, 0},
    };
    enter();
    for (const auto& [wish, action, hearts] : cases) {
        SCOPED_TRACE(wish.scen_name + " answered with " + action.scen_name);
        // Drops the wish left by the case before. With the mood back at 50 as well, each case can
        // be read on its own.
        controller().change_wish();
        suite_record(suite).set("mood", 50);
        voice(wish);
        EXPECT_EQ(controller().check_scen(action.scen_type, action.scen_name, action.scen_param), hearts > 0);
        // The same answer given again must fail in every case: a wish that was met is used up, and
        // a wrong answer stays wrong.
        EXPECT_FALSE(controller().check_scen(action.scen_type, action.scen_name, action.scen_param));
        EXPECT_EQ(saved_mood(), 50 + hearts);
        // A rewarded answer, even a near miss, leaves a new wish pending. A refused one leaves the
        // old wish standing.
        EXPECT_EQ(is_wish_pending(suite), hearts > 0);
    }
}

TEST_F(Wishes, ChosenOnesFitTheFurnitureAndHaveAPicture) {
    enter();
    // Every piece gets colour 3, so a wish to paint something in colour 3 would ask for what is
    // already there.
    for (obj_item& piece : each<obj_item_furniture>()) piece.data.paint_info().record.set("color", 3);
    std::set<WishType> types;
    // Wishes differ from round to round. Forty rounds are given for all five types to turn up,
    // which the count after the loop demands.
    for (int round = 0; round < 40; ++round) {
        controller().change_wish();
        ASSERT_TRUE(play.wait_until([] { return controller().active_wish.has_value(); }));
        const Wish wish = get_room_wish(suite).value();
        types.insert(wish.scen_type);
        if (wish.scen_type == paint) {
            EXPECT_NE(wish.scen_param, 3);
        } else if (wish.scen_type == skin) {
            EXPECT_NE(wish.scen_name, get_spr_name(wish.scen_param2));
            // A skin that the controller lists as close must be accepted too, not just the one
            // wished for.
            EXPECT_TRUE(controller().check_scen(skin, controller().close_skins.front()));
        }
    }
    EXPECT_EQ(types.size(), 5u);
    EXPECT_THAT(journal()->messages, testing::IsEmpty());
}

TEST_F(Wishes, WithoutPaintableFurnitureNoneIsAboutFurniture) {
    enter();
    // Without its paint record no piece can be painted, so wishes for a colour or a skin have
    // nothing to refer to.
    for (obj_item& piece : each<obj_item_furniture>()) piece.data.record.erase("paint_info");
    for (int round = 0; round < 6; ++round) {
        controller().change_wish();
        ASSERT_TRUE(play.wait_until([] { return controller().active_wish.has_value(); }));
        // This relies on the order of the WishType values: whatever comes before skin counts as a
        // wish that is not about furniture.
        EXPECT_LT(get_room_wish(suite).value().scen_type, skin);
    }
}

TEST_F(Wishes, ASavedNameOpensNoFileOutsideTheGame) {
    enter();
    // It leads back in, so that there is a real picture to be refused.
    voice({activity, "..\\..\\..\\..\\data\\results\\coin"});
    // ElementsAre with a single matcher wants exactly one message, so a second complaint would
    // fail the test too.
    EXPECT_THAT(journal()->messages, testing::ElementsAre(testing::HasSubstr("sprite load error")));
}

TEST_F(Wishes, TheCloudWaitsWhileTheGuestIsCarried) {
    enter();
    // The wish is only saved here, not voiced, so that the guest is already in the air when the
    // cloud arrives.
    set_room_wish(suite, {food, "eggs"});
    carry_guest_to({300, 400});
    ASSERT_TRUE(play.wait_until([] { return the<obj_wish>(); }, seconds(3)));
    play.step(seconds(1));
    // The cloud exists by now but must stay unseen, its button fully transparent, until the guest
    // is put down.
    EXPECT_FALSE(the<obj_wish>()->visible);
    EXPECT_EQ(the<obj_btn_help_wish>()->alpha, 0);
    play.release();
    play.step(seconds(2));
    EXPECT_TRUE(the<obj_wish>()->visible);
    EXPECT_EQ(the<obj_btn_help_wish>()->alpha, 1);
}

TEST_F(Wishes, AHiddenCloudsButtonsStayHiddenAsTheGuestFadesOut) {
    enter();
    voice({food, "eggs"});
    the<obj_wish>()->wish_hide();
    play.step(10);
    // The guest's fading must not give the buttons an opacity of their own: after wish_hide() they
    // have to stay at 0.
    guest().to_invis = true;
    play.step(2);
    EXPECT_EQ(the<obj_btn_change_wish>()->alpha, 0);
    EXPECT_EQ(the<obj_btn_help_wish>()->alpha, 0);
}

TEST_F(Wishes, ATapOnTheCloudLeadsToWhatIsNeeded) {
    enter();
    voice({food, "eggs"});
    play.tap(*the<obj_wish>());
    play.step(seconds(3));
    // A food wish scrolls the view to the thing needed. A tolerance of 50 units is enough to show
    // that the egg pack stands near the middle.
    EXPECT_NEAR(global().view_box().centre().x, find_item("item_egg_pack_2").x, 50);

    controller().change_wish();
    voice({activity, "picture"});
    ASSERT_TRUE(comes_to_rest());
    play.step(seconds(1));
    play.tap(*the<obj_wish>());
    // The icon to point out is already chosen when the tap is over, whereas the tablet needs more
    // frames to open.
    EXPECT_THAT(decor_tablet()->spawner->path_of(decor_tablet()->icon_ind_to_hint), testing::HasSubstr("picture"));
    EXPECT_TRUE(play.wait_until([] { return decor_tablet()->is_open; }));
}

TEST_F(Wishes, EveryNamedWishHasAnIconAndLeadsSomewhere) {
    enter();
    for (const WishType type : {activity, drink, food}) {
        for (const std::string_view name : wish_names(type)) {
            // This wish opens the tablet, as the test above shows, so the camera's speed would say
            // nothing about it.
            if (name == "picture") continue;
            controller().change_wish();
            voice({type, std::string(name)});
            // With the speed at zero beforehand, any speed after the press must come from this
            // wish and not from the one before.
            the<camera>()->velocity = 0;
            the<obj_wish>()->on_press();
            EXPECT_NE(the<camera>()->velocity, 0) << name;
            scroll_to(play, guest().x);
        }
    }
    // A picture that cannot be loaded leaves a message in the journal, so an empty journal shows
    // that every name had its icon.
    EXPECT_THAT(journal()->messages, testing::IsEmpty());
}

TEST_F(Wishes, AHintCostsFiveCoinsOnceForEachWish) {
    enter({{"coin_cnt", 4}});
    voice({drink, "tea"});
    play.click(*the<obj_btn_help_wish>());
    // Four coins are one short of the price, so the click offers coins for a video and takes
    // nothing.
    EXPECT_TRUE(is_popup_open());
    EXPECT_EQ(reward_video_data().delivery, reward_video_coins);
    EXPECT_EQ(coin_count(), 4);
    close_popups();

    // The fifth coin makes the price exact: the click spends all five and the purchase is saved.
    add_coins(1);
    play.click(*the<obj_btn_help_wish>());
    EXPECT_EQ(coin_count(), 0);
    EXPECT_TRUE(saved_hotel().flag("wish_hint_buyed_2"));

    // Starting the game again shows that the purchase is read from the save: the next click opens
    // the hint and the coins stay at 0.
    play.restart();
    play.enter_suite(suite);
    ASSERT_TRUE(play.wait_until([] { return the<obj_btn_help_wish>(); }));
    const Ref<obj_btn_help_wish> button = the<obj_btn_help_wish>();
    EXPECT_EQ(button->position(), (Vec2{view().interface_size.x - 80, 220}));
    play.click(*button);
    EXPECT_FALSE(is_popup_open());
    EXPECT_TRUE(the<obj_wish_hint_dlg>());
    EXPECT_EQ(coin_count(), 0);

    // Meeting the wish ends the purchase, so a hint for the next wish has to be paid for again.
    // The handle turns empty once the button is gone.
    controller().check_scen(drink, "tea");
    play.step(2);
    EXPECT_FALSE(button->is_bought());
    EXPECT_TRUE(play.wait_until([&] { return !button; }, seconds(1)));
}

TEST_F(Wishes, AVideoChangesTheWish) {
    enter();
    voice({drink, "tea"});
    play.click(*the<obj_btn_change_wish>());
    ASSERT_TRUE(is_popup_open());
    deliver_video_reward();
    EXPECT_TRUE(is_wish_pending(suite));
    play.step(seconds(3));
    // Exactly one cloud and one button may be left, so the old pair must have gone when the new
    // wish came. The mood stays at 50, as a swapped wish is not an answered one.
    EXPECT_EQ(each<obj_wish>().count(), 1);
    EXPECT_EQ(each<obj_btn_change_wish>().count(), 1);
    EXPECT_EQ(saved_mood(), 50);
}

// name_of() uses these values as indices into its list of names, so a new value needs a name at
// the same place.
enum class ViewMove { skin_change, resize, scroll, scroll_away };

struct CloudCase {
    Vec2 window;
    bool zoomed_out;
    ViewMove move;
};

/// The cloud appears to the guest's right, and then the view moves on. After a skin change or a scroll she stands 180
/// units from the window's right edge: close enough for a cloud on her right to be cut, too far in for her to walk.
struct CloudAfterAMove : Visit, testing::WithParamInterface<CloudCase> {
    static constexpr double from_right_edge = 180;

    CloudAfterAMove() : Visit({.size = GetParam().window}) {}

    // Joining adds nothing only if the box already lies inside. A port that ends at 1024 joined
    // with a box that ends at 1030 ends at 1030, and so differs from the port.
    static bool is_wholly_in_window(const Instance& thing) {
        return joined(view().port(), window_box(thing)) == view().port();
    }
    // At rest means that the camera stands still, the guest has nothing left to do and the cloud
    // is neither opening nor closing. The cloud must exist when this is called.
    static bool has_settled() {
        const obj_wish& cloud = *the<obj_wish>();
        return the<camera>()->velocity == 0 && guest().tasks.empty() && cloud.skeleton().is_playing("idle");
    }

    /// Shows the cloud with the guest at `x` left of the middle of the view, so that it opens to her right.
    void voice_left_of_middle(double x) {
        stand_at(x);
        // Scrolling comes before voicing, because the cloud picks its side as it appears. With the
        // middle 100 units to the guest's right it must open to the right, which the assertion
        // confirms.
        scroll_to(play, x + 100);
        voice({food, "eggs"});
        ASSERT_GT(the<obj_wish>()->x, guest().x);
    }

    /// Far from the suite's ends, so that the view can go either way.
    static double suite_middle() { return (the<camera>()->left_bord + the<camera>()->right_bord) / 2; }

    void change_a_skin() {
        obj_item* piece = nullptr;
        for (obj_item_furniture& one : each<obj_item_furniture>()) {
            // Keeps the piece nearest the middle, so that the view has room to glide. Pieces
            // without skins on offer are passed over, and at least one piece has to qualify.
            const bool is_nearer = !piece || std::abs(one.x - suite_middle()) < std::abs(piece->x - suite_middle());
            if (is_nearer && !get_avaiable_skins(one).entries.empty()) piece = &one;
        }
        // The skin changer glides the view until the piece stands at four fifths of the game's width.
        const double left = piece->x - 0.8 * global().game_width;
        // Places the guest for the view as it will be after the glide. If that view starts at 0
        // and is 1024 wide, she stands at 844, which is 180 from its right edge.
        voice_left_of_middle(left + view().camera.width() - from_right_edge);
        callChangeSkin(*piece);
        wait_for_tablets(play);
        const obj_planshet& tablet = *the<obj_skin_changer_controller>()->tablet;
        for (const obj_planshet_icon* icon : tablet.objects) {
            // Picks a skin that is in stock and not the one already chosen, so that accepting
            // really changes something.
            if (icon->count > 0 && !icon->visual_selected) {
                play.tap(*icon);
                break;
            }
        }
        play.click(*tablet.btn_accept);
        wait_for_tablets(play);
    }

    /// At the suite's end a wider view cannot keep its middle, which passes her. A narrower one leaves her by its edge,
    /// or beyond it.
    void resize() {
        // The two narrower windows grow to 1560 x 720, and the widest shrinks to 1024 x 768.
        const bool is_widening = GetParam().window.x != 1560;
        if (is_widening) {
            scroll_to(play, the<camera>()->right_bord);
            // The target moves with her, or she would walk back. The right edge is held by the
            // suite's end, so a view 200 units wider has its middle 100 further left, past the
            // guest who stood 50 left of it.
            guest().x = guest().tar_x = global().view_box().centre().x - 50;
            voice({food, "eggs"});
            ASSERT_GT(the<obj_wish>()->x, guest().x);
        } else {
            voice_left_of_middle(suite_middle());
            // Puts the view's left edge 160 units to the guest's left. Narrowing round the same
            // middle then brings that edge towards her.
            scroll_to(play, guest().x + view().camera.width() / 2 - 160);
        }
        resize_window(is_widening ? Vec2{1560, 720} : Vec2{1024, 768});
        // The camera keeps the new view within the suite at the end of that frame.
        play.step();
    }

    void scroll() {
        voice_left_of_middle(suite_middle());
        // The right edge comes to lie 180 units to her right: with a view 1024 wide the middle
        // goes to 332 left of her.
        scroll_to(play, guest().x - view().camera.width() / 2 + from_right_edge);
    }

    /// So far that she has to walk back in.
    void scroll_away() {
        voice_left_of_middle(suite_middle());
        // The right edge ends up 300 units to her left, so she is out of view altogether.
        scroll_to(play, guest().x - view().camera.width() / 2 - 300);
    }
};

TEST_P(CloudAfterAMove, TurnsTowardsTheMiddleAndStaysWhollyInTheWindow) {
    enter({{"camera_mode", GetParam().zoomed_out}});
    // The view eases to its zoom, and the moves below measure the camera's width.
    play.step(10);
    switch (GetParam().move) {
    case ViewMove::skin_change: change_a_skin(); break;
    case ViewMove::resize: resize(); break;
    case ViewMove::scroll: scroll(); break;
    case ViewMove::scroll_away: scroll_away(); break;
    }
    // It follows the guest at the start of the next frame.
    play.step();
    int cut_frames = 0;
    // The condition also does the counting: while the wait lasts it notes each time that the cloud
    // or a button is cut. A closing cloud is let off, since it may have to close on the wrong side
    // before it opens on the other.
    ASSERT_TRUE(play.wait_until([&] {
        const obj_wish& cloud = *the<obj_wish>();
        const bool is_shown = cloud.visible && !cloud.skeleton().is_playing("close");
        const bool is_whole = is_wholly_in_window(cloud) && is_wholly_in_window(*cloud.change_btn) &&
                              is_wholly_in_window(*cloud.hint_btn);
        if (is_shown && !is_whole) ++cut_frames;
        return has_settled();
    }));
    EXPECT_EQ(cut_frames, 0);
    const obj_wish& cloud = *the<obj_wish>();
    EXPECT_TRUE(cloud.visible);
    // Both sides of the comparison must agree: a guest left of the middle has her cloud on the
    // right, and the other way round.
    EXPECT_EQ(cloud.x > guest().x, guest().x < global().view_box().centre().x) << "The cloud opens towards the edge";
}

// GoogleTest allows only letters, digits and underscores in such names, so the parts are run
// together, as in ScrollAt1024x768CloseUp.
std::string name_of(const testing::TestParamInfo<CloudCase>& info) {
    const auto [window, zoomed_out, move] = info.param;
    constexpr std::array moves{"SkinChange", "Resize", "Scroll", "ScrollAway"};
    return fmt::format("{}At{}x{}{}", moves[static_cast<int>(move)], window.x, window.y,
                       zoomed_out ? "ZoomedOut" : "CloseUp");
}

// Three windows, two zooms and four moves give 24 cases.
std::vector<CloudCase> every_cloud_case() {
    std::vector<CloudCase> cases;
    for (const Vec2 window : {Vec2{1024, 768}, {1280, 720}, {1560, 720}}) {
        for (const bool zoomed_out : {true, false}) {
            for (const ViewMove move :
                 {ViewMove::skin_change, ViewMove::resize, ViewMove::scroll, ViewMove::scroll_away}) {
                cases.push_back({window, zoomed_out, move});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, CloudAfterAMove, testing::ValuesIn(every_cloud_case()), name_of);

struct WishList : Visit {
    // Counts only the marks that are really drawn, as a mark may exist and still be hidden.
    static int ticks() {
        return each<obj_wish_list_mark>().count_if([](const auto& mark) { return mark.draw_gui && mark.visible; });
    }

    void SetUp() override {
        enter();
        fill_wish_lists(suite);
        // The first and third entries are done, so the open list has to show two ticks.
        suite_record(suite).set("wish_list_done", List{true, false, true, false, false});
    }
};

TEST_F(WishList, ShowsWhatIsDoneAndLeavesNothingBehind) {
    play.tap(scroll_into_view(play, find_item("item_wish_list")));
    EXPECT_EQ(ticks(), 2);
    play.tap(Vec2{20, 300});
    // Closing must also release the screen lock and remove the marks. A single leftover would make
    // the condition true.
    EXPECT_FALSE(the<obj_wish_list_dlg>() || is_screen_locked() || ticks());
}

TEST_F(WishList, InItsLessonItWaitsForTheScript) {
    set_tutorial_stage(Tutorial::wish_list);
    // The step is set before the list opens, so that it opens already waiting: no ticks are shown
    // and the key does not close it.
    controller().stage_ftue = list_step::before_tick;
    open_wish_list();
    play.hit_key(Key::backspace);
    EXPECT_TRUE(the<obj_wish_list_dlg>());
    EXPECT_EQ(ticks(), 0);

    // Once the script reaches this step the ticks appear, and the same key closes the list.
    controller().stage_ftue = list_step::tick;
    play.step();
    EXPECT_EQ(ticks(), 2);
    play.hit_key(Key::backspace);
    EXPECT_FALSE(the<obj_wish_list_dlg>());
}

}  // namespace
