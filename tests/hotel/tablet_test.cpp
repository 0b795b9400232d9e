/*
 * Checks the catalogue tablet, from which copies of items are bought, dragged into the suite and
 * taken back, and the skin tablet, which swaps an item's look. Tablet's helpers write the stock
 * and the entries file before the suite is entered, then open the tablet by its ribbon and drag
 * icons out. Skins builds on this with a group of sofa looks, where index 0 is the sofa standing
 * in the room. Two counts matter throughout: the stock kept in the hotel's record and the number
 * an icon shows, which during a skin change already allows for the preview.
 */
#include "hotel/tablet/tablet.hpp"

#include <gmock/gmock.h>

#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/saves/text_files.hpp"
#include "guests/guest/guest.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/tablet/skin_changer.hpp"
#include "hotel/upcalls.hpp"
#include "items/decorating/skins.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/rewards.hpp"
#include "items/upcalls.hpp"
#include "support/decorating.hpp"
#include "support/saves.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* picture = "prefabs/paks/pictures/item_picture_06.json";
constexpr const char* teddy = "prefabs/paks/toys/item_beer_01.json";
constexpr Vec2 first_cell{110, 95};
constexpr Vec2 free_wall{850, 280};

std::string sofa(int look) {
    return "prefabs/furniture/soft_furniture/item_sofa_" + std::to_string(look) + ".json";
}

// The price is 7 throughout, so the ten coins the fixture gives pay for one copy and leave 3.
Record entry(const std::string& path, Value count, bool is_reward = false) {
    return {{"_path", path}, {"_sprite", "spr_gear"}, {"_count", count}, {"_price", 7}, {"_is_reward", is_reward}};
}

// Gives -1 for a path with no count, to tell it from a stock of 0.
double saved_count(std::string_view path) {
    return saved_hotel().record("tablet_items_cnt").number(path, -1);
}

class Tablet : public testing::Test {
protected:
    /// Enters the suite with ten coins and these entries as the file's "data".
    void enter_with(std::string_view file, const List& data, const List& stocked) {
        Record counts;
        for (const Value& each : stocked) counts.set(each.record().text("_path"), each.record()["_count"]);
        play.plant_hotel({{"coin_cnt", 10}, {"tablet_items_cnt", counts}});
        save_struct({{"data", data}}, file);
        play.enter_suite();
        scroll_to(play, 512);
    }
    void enter_with_catalogue(const List& entries) { enter_with("default/planshet_data.json", entries, entries); }

    void open() {
        play.tap({40, 515});
        wait_for_tablets(play);
        ASSERT_TRUE(decor_tablet()->is_open);
    }
    // Holding for 10 frames lifts the icon, since 9 are enough in the gesture test below; without
    // the hold the movement could be taken for a scroll.
    void drag_out(Vec2 to) {
        play.press(first_cell);
        play.step(10);
        play.slide(to, 30);
        play.release();
    }

    Play play;
};

TEST_F(Tablet, SellsACopyLetsItBeDraggedOutAndTakesItBack) {
    enter_with_catalogue({entry(picture, 0)});
    open();

    // With no copy in stock a tap buys one: 10 - 7 = 3 coins, and the stock goes from 0 to 1.
    // Nothing is placed in the room yet.
    play.tap(first_cell);
    EXPECT_EQ(coin_count(), 3);
    EXPECT_EQ(saved_count(picture), 1);
    EXPECT_TRUE(find_items(picture).empty());

    drag_out(free_wall);
    play.step(30);
    EXPECT_THAT(play.events("other", R"("tablet":)"),
                ElementsAre(HasSubstr("enter"), HasSubstr("close"), HasSubstr("drag_item_out")));
    EXPECT_EQ(saved_count(picture), 0);
    EXPECT_EQ(saved_entries(room_at(512), picture).size(), 1u);

    open();
    // Out of stock again, and 3 coins do not pay for 7, so the tap offers coins for a video
    // instead.
    play.tap(first_cell);
    EXPECT_TRUE(is_popup_open());
    EXPECT_EQ(reward_video_data().delivery, reward_video_coins);
    EXPECT_EQ(coin_count(), 3);
    close_popups();
    play.click(*decor_tablet()->btn_close);
    wait_for_tablets(play);

    const auto& box = *the<obj_planshet_return_indicator>();
    // Holding a placed item lets it be carried to the box that comes down from the top edge.
    // Dropped there it leaves the room's save and goes back to stock.
    play.hold(Play::middle_of(find_item(picture)));
    play.slide({512, 64}, 20);
    EXPECT_EQ(box.y, 64);
    play.release();
    play.step(30);
    EXPECT_EQ(box.y, -64);
    EXPECT_EQ(saved_count(picture), 1);
    EXPECT_EQ(decor_tablet()->icon(0)->count, 1);
    EXPECT_TRUE(saved_entries(room_at(512), picture).empty());
}

TEST_F(Tablet, WhatIsDroppedOnTheGuestIsNeverLost) {
    enter_with_catalogue({entry(teddy, 3)});
    const size_t before = find_items(teddy).size();
    size_t given = 0;
    // Quits right at the drop, a little later and long after, so that the toy is caught in
    // different stages of being taken. Each time it must come back as exactly one item.
    for (const int frames_before_quitting : {0, 40, 600}) {
        // Looked up anew each round, because the restart replaces the guest.
        obj_pers& guest = *the<obj_pers>();
        open();
        // Puts the guest under the drop point, which is given in screen units, hence view_x.
        // Setting the target to the same place keeps the guest from walking off.
        guest.x = guest.tar_x = global().view_x + 800;
        drag_out({800, 420});
        EXPECT_TRUE(find_items(teddy).back()->hold_by_pers);
        play.step(frames_before_quitting);
        play.restart();
        play.enter_suite();
        // Each round adds one toy to the room and takes one from stock; after the third there are
        // 3 more than before and 0 left.
        EXPECT_EQ(find_items(teddy).size(), before + ++given) << frames_before_quitting;
        EXPECT_EQ(saved_count(teddy), 3 - given);
    }
}

TEST_F(Tablet, MarksAWishedItemUntilItIsPlacedAndPushesTheCoinsAside) {
    enter_with_catalogue({entry(picture, 2), entry(teddy, 1)});
    suite_record(2).merge({{"wish_list_names", List{picture}}, {"wish_list_done", List{false}}});
    // The wish was written after the tablet was filled, so the icons have to be made again to show
    // it.
    rebuild_catalogue();
    const Instance& coins = *the(Kind::named("obj_coin_indicator"));
    open();
    EXPECT_TRUE(decor_tablet()->icon(0)->wish_mark);
    EXPECT_FALSE(decor_tablet()->icon(1)->wish_mark);
    EXPECT_EQ(coins.x, decor_tablet()->box().right + 70);

    drag_out(free_wall);
    // One of the two copies is still in stock, so the mark goes because the wish is met and not
    // because the icon has run out.
    EXPECT_FALSE(decor_tablet()->icon(0)->wish_mark);
    EXPECT_EQ(coins.x, 192);
}

TEST_F(Tablet, TheRibbonsSignalBouncesOutAndBack) {
    enter_with_catalogue({});
    obj_planshet_lentochka& ribbon = *decor_tablet()->lentochka;
    ribbon.do_signal();
    play.step(30);
    // Thirty frames are enough for the bounce to settle, 75 units out and then exactly at the
    // start.
    EXPECT_DOUBLE_EQ(ribbon.x, ribbon.start_position.x + 75);
    ribbon.undo_signal("painting/circle.png");
    play.step(30);
    EXPECT_DOUBLE_EQ(ribbon.x, ribbon.start_position.x);
}

TEST_F(Tablet, TellsASwipeAndAHoldFromAScroll) {
    enter_with_catalogue({entry(picture, 3)});
    // A short swipe to the right lifts the icon at once and a still finger lifts it on the ninth
    // frame, not the eighth. A move upwards or to the left does not lift it, even when held for 20
    // frames.
    const struct {
        Vec2 move;
        int frames_held;
        bool lifts;
    } gestures[] = {{{16, 10}, 0, true}, {{}, 8, false}, {{}, 9, true}, {{0, -30}, 20, false}, {{-30, 0}, 20, false}};
    for (const auto& [move, frames_held, lifts] : gestures) {
        // A lift can close the tablet, so the next gesture may have to open it again.
        if (!decor_tablet()->is_open) open();
        play.press(first_cell);
        play.move(first_cell + move);
        play.step(frames_held);
        EXPECT_EQ(decor_tablet()->icon(0)->md, lifts) << move.x << ", " << move.y << " for " << frames_held;
        play.release();
        play.step(40);
    }
    EXPECT_EQ(catalogue_count(picture), 3) << "dropped on the tablet, it places nothing";
}

TEST_F(Tablet, ARewardWaitsAtTheDropPointForItsVideo) {
    enter_with_catalogue({entry(picture, 0, true)});
    open();
    drag_out(free_wall);
    play.step(30);
    ASSERT_TRUE(is_popup_open());
    // The copy is not earned yet, so the icon stays where it was dropped and no item exists. Only
    // the video's reward turns it into an item, with stock and coins left as they were.
    EXPECT_EQ(decor_tablet()->icon(0)->position(), free_wall);
    EXPECT_TRUE(find_items(picture).empty());

    deliver_video_reward();
    EXPECT_EQ(find_items(picture).size(), 1u);
    EXPECT_EQ(catalogue_count(picture), 0);
    EXPECT_EQ(coin_count(), 10);
}

TEST_F(Tablet, SurvivesBrokenEntriesAndKeepsTheirStock) {
    // One entry names a file that does not exist, one is no record at all and one has no path and
    // a word for its price. The first can still be dragged, but its icon returns to its place and
    // its stock of 2 stays.
    enter_with_catalogue({entry("prefabs/gone.json", 2), 5, Record{{"_price", "dear"}}});
    open();
    drag_out(free_wall);
    play.step(20);
    EXPECT_EQ(catalogue_count("prefabs/gone.json"), 2);
    EXPECT_EQ(decor_tablet()->icon(0)->position(), decor_tablet()->icon(0)->start_position);
}

TEST_F(Tablet, ScrollsWithInertiaOnceTheTutorialIsOver) {
    play.plant_hotel();
    play.enter_suite();
    const obj_btn_home& home = *the<obj_btn_home>();
    play.press({40, 515});
    play.step(14);
    EXPECT_TRUE(home.is_move_by_curve);
    // Letting go cuts the home button's slide short and puts it straight at its end, off the
    // screen.
    play.release();
    EXPECT_FALSE(home.is_move_by_curve);
    EXPECT_EQ(home.y, -64);
    wait_for_tablets(play);

    const obj_scroll_zone& zone = *decor_tablet()->scroll_object;
    const auto flick = [&] {
        play.press({182, 300});
        play.move({182, 270});
        play.release();
    };
    flick();
    // The drag itself moves 30 and the release adds a first step of 27.9, which is 30 x 0.93.
    EXPECT_NEAR(zone.shift, -30 - 27.9, 0.001);
    play.step(90);
    // The numbers fit steps that shrink to 0.93 of the last: 30 x (1 - 0.93^79) / 0.07 = 427.18.
    // That is 79 steps, fewer than the frames played, so the list has come to rest by itself.
    EXPECT_NEAR(zone.shift, -427.18, 0.01);
    // Icon 3 is the first of the second row, as a row holds three icons and rows are 130 apart.
    EXPECT_NEAR(decor_tablet()->icon(3)->y, 95.5 + 130 - 427.18, 0.01);
    // The thumb has gone the same fraction of its track as the list has of its range; max_shift is
    // negative, hence the sign.
    EXPECT_NEAR((zone.tumb->y - zone.tumb->start_position.y) / zone.tumb->empty_space, 427.18 / -zone.max_shift, 1e-4);

    // At this stage of the tutorial the same flick must not move the list at all.
    set_tutorial_stage(Tutorial::eggs);
    flick();
    EXPECT_NEAR(zone.shift, -427.18, 0.01);
}

TEST_F(Tablet, ShowsFourRowsWithoutScrollingAndBringsAHintedIconIntoView) {
    List entries;
    // Twelve icons in rows of three make four rows, which fit. The thirteenth, at index 12, starts
    // a fifth, and the list can then shift by one row of 130.
    for (int i = 0; i < 12; ++i) entries.push_back(entry(picture, 1));
    enter_with_catalogue(entries);
    EXPECT_EQ(decor_tablet()->scroll_object->max_shift, 0);

    entries.push_back(entry(picture, 1));
    save_struct({{"data", entries}}, "default/planshet_data.json");
    rebuild_catalogue();
    // The hint is used up by the opening that scrolls to it and goes back to -1.
    decor_tablet()->icon_ind_to_hint = 12;
    open();
    EXPECT_EQ(decor_tablet()->scroll_object->shift, -130);
    EXPECT_EQ(decor_tablet()->icon_ind_to_hint, -1);
}

TEST_F(Tablet, TurnedBackAtAnyMomentItCanBeOpenedAgain) {
    enter_with_catalogue({});
    // Turns back at the first moment and at two later ones during the opening. The tap that starts
    // the next round shows that the ribbon works again.
    for (const int frames : {0, 8, 18}) {
        play.tap({40, 515});
        play.step(frames);
        ASSERT_TRUE(decor_tablet()->busy) << frames;
        put_decor_tablet_away();
        play.step(40);
        EXPECT_FALSE(decor_tablet()->is_open);
        EXPECT_FALSE(is_screen_locked());
        EXPECT_EQ(decor_tablet()->lentochka->x, decor_tablet()->lentochka->start_position.x);
    }
}

/// Swaps the item's look for that entry's by the skin tablet, and gives the item that takes its place.
obj_item& put_on(Play& play, obj_item& item, const std::string& look) {
    callChangeSkin(item);
    play.step(30);
    auto& changer = *the<obj_skin_changer_controller>();
    // The look has to be in the changer's list, as the index found is used for its icon.
    int index = 0;
    while (index < changer.list.size() && changer.path_of(index) != look) ++index;
    // Scrolls the icon's row to the top, but no further than the list goes. Shifts are negative,
    // so max picks the smaller scroll: index 7 asks for -260 and gets -130 if that is the limit.
    changer.tablet->scroll_object->shift = std::max(-130.0 * (index / 3), changer.tablet->scroll_object->max_shift);
    // The icons take up their new places in this frame; tapping before it would hit the old ones.
    play.step();
    play.tap(*changer.tablet->icon(index));
    play.click(*changer.tablet->btn_accept);
    play.step(30);
    // Other items may have the same look already; the one just put in is the last.
    return *find_items(look).back();
}

TEST_F(Tablet, EveryShippedLookCanBeSwappedAwayAndBackForNothing) {
    play.plant_hotel({{"day_timer", seconds(10000)}});
    for (int suite = 0; suite < room_cnt; ++suite) {
        play.enter_suite(suite);
        const int things = each<obj_item>().count();
        const auto has_looks = [](const obj_item& item) { return !get_avaiable_skins(item).entries.empty(); };
        for (obj_item* item : each<obj_item>().where(has_looks)) {
            const std::string own = item->data.path();
            SCOPED_TRACE(own);
            const AvailableSkins skins = get_avaiable_skins(*item);
            // Takes the first entry of the group, or the second when the item already has the
            // first.
            const std::string other = skins.entries[skins.my_ind == 0 ? 1 : 0].text("_path");
            // A copy in stock makes the swap free, so no coins are needed and no offer pops up.
            _SkinChangeCount(other, 1);
            // Taken after the extra copy was added: going to the other look and back must leave
            // these counts as they are. The clone keeps them apart from the live record.
            const Record stock = global().hotel_data.record("tablet_items_cnt").clone();
            const Vec2 place = item->position();

            // The inner call puts on the other look and hands its new item to the outer one, which
            // puts the first look back.
            const obj_item& back = put_on(play, put_on(play, *item, other), own);
            ASSERT_FALSE(is_popup_open() || is_screen_locked());
            EXPECT_LT(distance(back.position(), place), 0.01);
            EXPECT_EQ(global().hotel_data.record("tablet_items_cnt"), stock);
        }
        // Entering again loads the suite from its save, which must hold neither a lost item nor
        // one too many.
        play.enter_suite(suite);
        EXPECT_EQ(each<obj_item>().count(), things) << suite;
    }
}

class Skins : public Tablet {
protected:
    Skins() {
        // Index 0 is the look being worn, 1 has two copies in stock, 2 has to be bought and 3
        // names a file that is not there.
        const List group{entry(sofa(1), 0), entry(sofa(6), 2), entry(sofa(2), 0), entry("prefabs/gone.json", 1)};
        enter_with("default/all_skins.json", {Record{{"_data", group}}}, group);
    }

    void begin_change() {
        choose_action(play, find_item(sofa(1)), callChangeSkin);
        wait_for_tablets(play);
    }
    obj_planshet& tablet() { return *the<obj_skin_changer_controller>()->tablet; }
    void pick(int index) { play.tap(*tablet().icon(index)); }
    // Serves for both accepting and closing: either way the controller must be gone and the screen
    // free.
    void finish(const obj_btn& button) {
        play.click(button);
        wait_for_tablets(play);
        EXPECT_FALSE(the<obj_skin_changer_controller>());
        EXPECT_FALSE(is_screen_locked());
    }
    size_t saved(int look) { return saved_entries(room_at(350), sofa(look)).size(); }
};

TEST_F(Skins, AcceptingSwapsTheItemAndOneCopyOfStock) {
    // Looks may differ in size, so the swap is judged by the point where the sofa touches the
    // floor.
    const Vec2 contact = find_item(sofa(1)).contact_point();
    begin_change();
    pick(1);
    // The icons show what accepting would give: the sofa taken off counts as 0 + 1 and the
    // previewed one as 2 - 1. The stock itself still says 2 until the change is accepted.
    EXPECT_EQ(tablet().icon(0)->count, 1);
    EXPECT_EQ(tablet().icon(1)->count, 1);
    EXPECT_EQ(catalogue_count(sofa(6)), 2);
    // Saves the room in the middle of the preview, which must write the sofa as it was.
    room_at(350).save_room();
    EXPECT_EQ(saved(1), 1u);
    EXPECT_EQ(saved(6), 0u) << "a preview is never saved";

    finish(*tablet().btn_accept);
    EXPECT_EQ(saved(1), 0u);
    EXPECT_EQ(saved(6), 1u);
    EXPECT_EQ(saved_count(sofa(1)), 1);
    EXPECT_EQ(saved_count(sofa(6)), 1);
    EXPECT_EQ(find_item(sofa(6)).contact_point(), contact);
    EXPECT_TRUE(find_item(sofa(6)).mt_enable);
}

TEST_F(Skins, TheItemComesToStandBesideTheTabletAtEitherZoom) {
    for (const bool is_zoomed_out : {false, true}) {
        global().hotel_data.set("camera_mode", is_zoomed_out);
        play.step(5);
        begin_change();
        play.step(40);
        EXPECT_GT(window_box(find_item(sofa(1))).left, tablet().box().right) << is_zoomed_out;
        finish(*tablet().btn_close);
    }
}

TEST_F(Skins, CancellingKeepsTheItemAndWhatWasBought) {
    begin_change();
    // None in stock, so picking it buys one: 10 - 7 = 3 coins. The icon shows 0 because that copy
    // is on preview.
    pick(2);
    EXPECT_EQ(coin_count(), 3);
    EXPECT_EQ(tablet().icon(2)->count, 0);

    finish(*tablet().btn_close);
    EXPECT_TRUE(find_items(sofa(2)).empty());
    EXPECT_TRUE(find_item(sofa(1)).visible && find_item(sofa(1)).mt_enable);
    EXPECT_EQ(saved_count(sofa(1)), 0);
    // Closing gives no coins back; the bought copy goes into stock instead.
    EXPECT_EQ(saved_count(sofa(2)), 1);
}

TEST_F(Skins, ARefreshKeepsThePreviewInTheCounts) {
    begin_change();
    pick(1);
    // Adds three copies to the two in stock. After the refresh the icon shows 5 - 1 = 4, still
    // without the previewed one, which stays selected.
    _SkinChangeCount(sofa(6), 3);
    the<obj_skin_changer_controller>()->update_planshet();
    EXPECT_EQ(tablet().icon(0)->count, 1);
    EXPECT_EQ(tablet().icon(1)->count, 4);
    EXPECT_TRUE(tablet().icon(1)->visual_selected);
}

TEST_F(Skins, AnUnreadableSkinGoesBackToTheItemsOwn) {
    begin_change();
    pick(1);
    // The file cannot be read, so the earlier preview is dropped as well and the own sofa is shown
    // and selected again. Both counts return to their stock.
    pick(3);
    EXPECT_TRUE(find_item(sofa(1)).visible);
    EXPECT_TRUE(find_items(sofa(6)).empty());
    EXPECT_TRUE(tablet().icon(0)->visual_selected);
    EXPECT_EQ(tablet().icon(1)->count, 2);
    EXPECT_EQ(tablet().icon(3)->count, 1);
}

TEST_F(Skins, OnlyPaintingsAreDeletedWithTheOldSkin) {
    // This counts on a copied Record sharing its contents: what is set here must reach the sofa,
    // or its old painting would not be deleted.
    Record overrides = find_item(sofa(1)).overrided_data;
    // The path begins in the painting folder but leads out of it through the dots, so its file
    // must survive the swap. The other file does lie in the folder and goes with the old look.
    overrides.set("sprite", "painting/../precious.txt");
    overrides.set("paint_info", Record{{"item_painted", "painting/old.png"}});
    storage().write("precious.txt", "x");
    storage().write("painting/old.png", "x");

    begin_change();
    pick(1);
    finish(*tablet().btn_accept);
    EXPECT_TRUE(storage().exists("precious.txt"));
    EXPECT_FALSE(storage().exists("painting/old.png"));
    EXPECT_FALSE(find_item(sofa(6)).overrided_data.has("sprite"));
}

TEST_F(Skins, LeavingTheSuiteDropsThePreview) {
    begin_change();
    pick(1);
    play.hit_key(Key::backspace);
    EXPECT_TRUE(find_item(sofa(1)).visible) << "the menu's picture of the suite is taken now";
    EXPECT_TRUE(find_items(sofa(6)).empty());
    EXPECT_EQ(saved(1), 1u);
}

TEST_F(Skins, TheCatalogueKeepsOutOfAChange) {
    begin_change();
    pick(1);
    // Asks the catalogue to open and close during a change, past its ribbon. The preview must
    // neither vanish nor be doubled.
    decor_tablet()->open_path();
    wait_for_tablets(play);
    decor_tablet()->close();
    wait_for_tablets(play);
    EXPECT_TRUE(decor_tablet());
    EXPECT_EQ(find_items(sofa(6)).size(), 1u);
}

TEST_F(Skins, AChangeAskedForWhileTheCatalogueClosesStartsWhenItHasClosed) {
    open();
    decor_tablet()->close();
    // The catalogue is still on its way out, so the request is kept and the controller appears
    // only when is_open turns false.
    callChangeSkin(find_item(sofa(1)));
    EXPECT_FALSE(the<obj_skin_changer_controller>());
    ASSERT_TRUE(play.wait_until([] { return !decor_tablet()->is_open; }));
    EXPECT_TRUE(the<obj_skin_changer_controller>());
}

}  // namespace
