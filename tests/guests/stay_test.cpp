/*
 * Tests the rules of a stay without playing them on screen: moods, wish lists, tips, moving in and
 * out, coins, wishes and the patches for saved rooms. The fixture lodges guests by writing suites
 * straight into the hotel record, and the tests then call the game's functions and compare that
 * record with the saved file. A day runs in a fixed order: the tips are worked out from the
 * evening's moods, day_end stops the clock, and next_day moves guests, lowers moods and saves.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/sound/sounds.hpp"
#include "guests/stay/days.hpp"
#include "guests/stay/suites.hpp"
#include "guests/stay/wish_list_items.hpp"
#include "guests/wishes/wishes.hpp"
#include "support/play.hpp"
#include "support/saves.hpp"

using testing::Contains;
using testing::ElementsAre;

namespace {

struct Stay : testing::Test {
    Play play;
    // Shares its contents with the game's own record: what lodge writes here is seen by
    // suite_record and get_unlocked_rooms, and what the game changes can be read back from here.
    Record hotel = global().hotel_data;

    /// Opens suites from 0 on with these stored moods. Each one's guest has the suite's number as its type.
    void lodge(std::initializer_list<int> moods) {
        for (int suite = 0; const int mood : moods) {
            hotel.set(suite_key(suite), Record{{"locked", false}, {"pers", suite}, {"mood", mood}});
            fill_wish_lists(suite++);
        }
    }

    // The stored path of one list entry. A path and not an index is what set_wish_list_done
    // expects.
    static std::string entry(int suite, int index) { return suite_record(suite).list("wish_list_names")[index].text(); }

    static void finish_list(int suite) {
        for (const std::string& path : get_undone_wishlish_items(suite)) set_wish_list_done(suite, path, true);
    }

    // Gives the moods as stored, without the bonus for the list, and includes unlocked suites
    // whose guest has left.
    static std::vector<int> stored_moods() {
        std::vector<int> moods;
        for (const Record& suite : get_unlocked_rooms()) moods.push_back(suite.integer("mood"));
        return moods;
    }
};

Record item(std::string_view path, double x, std::string_view whose = "") {
    return {{"item_path", path}, {"x", x}, {"y", 0}, {"whose", whose}};
}

}  // namespace

TEST_F(Stay, MoodIsStoredUpToACapAndShownWithTheListOnTop) {
    lodge({70, -15});
    add_room_mood(0, 10);
    finish_list(0);
    // A done entry is worth 5 on top of the stored mood. Suite 0 would come to 70 + 10 + 25 = 105
    // but is shown as 100.
    EXPECT_EQ(get_room_mood(0), 100);

    // Marking entry 3 twice counts once, and the unlisted path below counts for nothing. That
    // gives -15 + 10 = -5, shown as 0.
    for (const int index : {0, 3, 3}) set_wish_list_done(1, entry(1, index), true);
    set_wish_list_done(1, "not/listed.json", true);
    EXPECT_EQ(get_room_mood(1), 0);
    add_room_mood(1, 10);
    // The shortfall hidden by the 0 still counts: -5 + 10 shows as 5, not 10.
    EXPECT_EQ(get_room_mood(1), 5);
    set_wish_list_done(1, entry(1, 0), false);
    EXPECT_THAT(get_undone_wishlish_items(1), ElementsAre(entry(1, 0), entry(1, 1), entry(1, 2), entry(1, 4)));
    EXPECT_EQ(saved_hotel(), hotel);
}

TEST_F(Stay, EveryWishListItemIsShipped) {
    std::vector<size_t> sizes;
    for (const std::vector<std::string>& category : wish_list_categories()) {
        // Going through a set makes a path listed twice in a category show up as a size that is
        // too small.
        sizes.push_back(std::set(category.begin(), category.end()).size());
        for (const std::string& path : category) EXPECT_TRUE(storage().exists(path)) << path;
    }
    EXPECT_THAT(sizes, ElementsAre(10, 32, 24, 23, 30));
}

TEST_F(Stay, TheTutorialHasItsOwnListAndSavesNothing) {
    // The stage must be set before the week starts, because it decides both which list suite 2
    // gets and that nothing is written to the save.
    set_tutorial_stage(Tutorial::menu);
    lodge({50, 50, 50});
    week_start();
    EXPECT_THAT(get_undone_wishlish_items(2), testing::ElementsAreArray(tutorial_wish_list()));
    EXPECT_NE(get_undone_wishlish_items(1), get_undone_wishlish_items(2));
    for (int index = 0; index < wish_list_length; ++index) {
        // An ordinary list takes its entry at each position from the category with the same index.
        EXPECT_THAT(wish_list_categories()[index], Contains(entry(1, index)));
    }
    EXPECT_FALSE(storage().exists("hotel_data.json"));
}

TEST_F(Stay, NewGuestsAreAllDifferentAndStrangersWhileThereAreAny) {
    // Guests are drawn at random, so one round could pass by luck.
    for (int round = 0; round < 20; ++round) {
        lodge({50, 50, 50, 50, 50, 50});
        fill_rooms();
        const std::vector<int> guests = get_all_guests();
        EXPECT_EQ(std::set(guests.begin(), guests.end()).size(), 6);
        // Types 0 to 5 have just stayed, which leaves 6 to 9 as strangers for the first four
        // suites. The other two have to take former guests, still without a double. The set sorts
        // the types, so the order of the draw does not matter.
        EXPECT_THAT(std::set(guests.begin(), guests.begin() + 4), ElementsAre(6, 7, 8, 9));
    }
}

TEST_F(Stay, AWeekdayEndsWithTipsThenMoveOutsThenLowerMoods) {
    hotel.merge({{"cur_day", 2}, {"hotel_rate", 2}});
    lodge({19, 20, 75, 10});
    finish_list(2);
    finish_list(3);
    set_room_wish(0, {WishType::drink, "tea"});
    set_wish_hint_bought(0, true);
    std::vector<int> tips;
    for (const GuestTip& tip : get_day_end_info()) tips.push_back(tip.money);
    // Tips follow the shown mood: the last guest's 10 counts as 35 with its finished list and
    // gives 16, while 19 falls short of 20 and gives nothing.
    EXPECT_THAT(tips, ElementsAre(0, 9, 47, 16));

    day_end();
    // The default of 1 makes a missing timer fail instead of passing as 0.
    EXPECT_TRUE(global().day_end && hotel.number("day_timer", 1) == 0);
    next_day();
    EXPECT_THAT(get_all_guests(), ElementsAre(1, 2, 3));
    // Staying guests lose 25 from the stored mood: 20 becomes -5, 75 becomes 50 and 10 becomes
    // -15. Suite 0 is empty but still unlocked, so it is listed as well.
    EXPECT_THAT(stored_moods(), ElementsAre(25, -5, 50, -15));
    EXPECT_FALSE(has_room_wish(0) || is_wish_hint_bought(0) || global().guest_check_in);
    EXPECT_TRUE(is_wish_pending(1) && is_wish_pending(2) && is_wish_pending(3));
    EXPECT_EQ(saved_hotel().integer("cur_day"), 3);
    EXPECT_EQ(saved_hotel().integer("day_timer"), 16200);
}

TEST_F(Stay, AWeekStartsAfterItsLastDayOrItsLastGuest) {
    const struct {
        int day, mood;
        double rating, new_rating;
    } cases[] = {{6, 75, 1, 1.1}, {6, 75, 5, 5}, {6, 74, 1, 1}, {3, -10, 1, 1}};
    for (const auto& [day, mood, rating, new_rating] : cases) {
        hotel.merge({{"cur_day", day}, {"hotel_rate", rating}});
        // Cleared for each case, or the flag left by the case before would satisfy the check at
        // the end.
        global().guest_check_in = false;
        lodge({mood, 0});
        finish_list(0);
        next_day();
        EXPECT_EQ(hotel.integer("cur_day"), 0);
        EXPECT_DOUBLE_EQ(hotel.number("hotel_rate"), new_rating);
        EXPECT_THAT(stored_moods(), ElementsAre(50, 50));
        EXPECT_EQ(get_undone_wishlish_items(0).size(), 5);
        EXPECT_EQ(global().day_time, 10800);
        EXPECT_TRUE(global().guest_check_in);
    }
}

TEST_F(Stay, CoinsChangeAloudWithNoCheckAndNoSave) {
    add_coins(2);
    remove_coins(5);
    // The balance may go negative, so whoever spends coins has to check first and save afterwards.
    EXPECT_EQ(coin_count(), -3);
    EXPECT_EQ(play.count_sounds(snd_coins_add) + play.count_sounds(snd_coins_remove), 2);
    EXPECT_FALSE(storage().exists("hotel_data.json"));
}

TEST_F(Stay, AWishGoesFromPendingToChosenToGoneWithItsHint) {
    lodge({75, 74, 50});
    suite_record(2).set("pers", saved_none);
    add_room_wish();
    add_room_wish();
    add_room_wish(9);
    // A mood of 75 gets no wish, nor does an empty suite or one that does not exist. Suite 1 with
    // 74 is the one that can.
    EXPECT_FALSE(has_room_wish(0) || has_room_wish(2) || has_room_wish(9));
    clear_room_wish(1);
    EXPECT_EQ(saved_hotel().record("room_1")["wish"], Value(-4));

    set_room_wish(1, {WishType::paint, "sofa_1", 3});
    EXPECT_EQ(saved_hotel().record("room_1").record("wish"),
              (Record{{"scen_type", 4}, {"scen_name", "sofa_1"}, {"scen_param", 3}, {"scen_param2", -1}}));
    EXPECT_EQ(get_room_wish(1)->scen_param, 3);
    set_wish_hint_bought(1, true);
    clear_room_wish(1);
    // The default of true makes sure that the hint's flag is really written as false and not just
    // absent.
    EXPECT_FALSE(has_room_wish(1) || saved_hotel().flag("wish_hint_buyed_1", true));

    // A stored type that the game does not know falls back to a pending wish, so that a new one
    // can be chosen.
    suite_record(1).set("wish", Record{{"scen_type", 77}});
    EXPECT_TRUE(is_wish_pending(1));
}

TEST_F(Stay, EachRoundOfDrawsGivesAllButTheLastOfTheRoundBefore) {
    std::set<WishType> types;
    for (int draw = 0; draw < 5; ++draw) types.insert(get_wish_type());
    EXPECT_EQ(types.size(), 5);

    std::string last;
    for (int round = 0; round < 10; ++round) {
        std::set<std::string> names;
        if (round > 0) names.insert(last);
        // Later rounds start at 1 because the last name of the round before is held back to avoid
        // a repeat. Six draws and that name again make up the full seven.
        for (int draw = round > 0; draw < 7; ++draw) names.insert(last = get_wish_by_type(WishType::drink));
        EXPECT_EQ(names.size(), 7);
    }
}

TEST_F(Stay, APatchRestoresDefaultItemsOnceAndOnlyInsideTheRoomFolders) {
    // The sofa is listed twice and the retired item has no default, so the patch must add one sofa
    // and no retired item.
    const List restore{item("sofa", 1), item("lamp", 2), item("sofa", 1), item("retired", 3)};
    const Record own_room{{"width", 2},
                          {"items", List{item("sofa", 1, "own"), item("lamp", 9, "own"), item("retired", 3)}}};
    List patch;
    // The room listed twice must be patched once. The last three paths must be refused, even
    // x/../b.json, which would end up inside the folder.
    for (const std::string path : {"a.json", "a.json", "../outside.json", "x/../b.json", "/c.json"}) {
        patch.push_back(Record{{"room_path", path}, {"restore", restore}});
    }
    file_write_text("room_patches/room_patch_0.json", to_json(patch));
    for (const std::string name : {"a.json", "b.json", "c.json"}) {
        save_struct({{"items", List{item("sofa", 1, "default"), item("lamp", 2, "default")}}}, "default/" + name);
        save_struct(own_room, "saved/" + name);
    }
    save_struct(own_room, "outside.json");

    patch_rooms(2);
    // Items are matched by path and position. The own sofa at 1 gives way to the default one, the
    // lamp at 9 stays because the patch names 2, and the retired item is dropped without a
    // replacement.
    EXPECT_EQ(
        get_prefab_data("saved/a.json"),
        (Record{{"width", 2},
                {"items", List{item("lamp", 9, "own"), item("sofa", 1, "default"), item("lamp", 2, "default")}}}));
    // Patch 1 has no file but is marked as done too, so it will not be tried again.
    EXPECT_EQ(storage().read_map("room_patch_map.json"), (Record{{"0", 1}, {"1", 1}}));

    // Puts the unpatched room back, so a patch applied a second time would show as a difference.
    save_struct(own_room, "saved/a.json");
    patch_rooms(2);
    for (const char* file : {"saved/a.json", "saved/b.json", "saved/c.json", "outside.json"}) {
        EXPECT_EQ(get_prefab_data(file), own_room) << file;
    }
}
