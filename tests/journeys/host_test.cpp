/*
 * Has a Host play real suites and checks the outcome through events, saved values and the journal.
 * The fixture enters each suite in turn, plants wishes through meet and expects exactly one right
 * answer for each. The long test instead lets wishes come by themselves: each day work_until_night
 * grants them, and take_tips then closes the evening and checks the coins. After the week it
 * restarts the game and reads the new week back from the save.
 */
#include "journeys/host.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "engine/storage/storage.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/sound/sounds.hpp"
#include "guests/day/day_end_window.hpp"
#include "guests/rewards/mood_gauge.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/decorating_wishes.hpp"
#include "hotel/menu/facade.hpp"
#include "items/decorating/skins.hpp"
#include "items/kinds/furniture.hpp"
#include "support/saves.hpp"

namespace {

// Suites take these in rotation, so suite 4 is played at 1024 by 768.
constexpr Vec2 screens[]{{1280, 720}, {1024, 768}, {2520, 1080}};

/// For each look that the suite's furniture has, the last skin that costs no video.
std::vector<Wish> skin_wishes() {
    // Keyed by the present look, so pieces that look alike give one wish between them, and a later
    // skin in the list overwrites an earlier one. Needs the suite to be entered, as it reads the
    // furniture standing there.
    std::map<std::string, std::string> skins;
    for (const obj_item& piece : each<obj_item_furniture>()) {
        if (piece.data.paint_info().item().empty()) continue;
        for (const Record& entry : get_avaiable_skins(piece).entries) {
            const std::string skin = entry.text("_sprite");
            if (skin != piece.data.sprite() && !entry.flag("_is_reward")) skins[piece.data.sprite()] = skin;
        }
    }
    std::vector<Wish> wishes;
    // The look goes in the last field, where the host searches for the piece; the skin's name goes
    // where it searches for the new look.
    for (const auto& [look, skin] : skins) wishes.push_back({WishType::skin, get_spr_name(skin), -1, look});
    return wishes;
}

/// The guest is too happy to think of wishes by itself, so they can be put into its head one by one.
struct HostOfSuite : testing::TestWithParam<int> {
    const int suite = GetParam();
    Host host{{.size = screens[suite % std::size(screens)]}};

    void SetUp() override {
        const Record lodged{{"locked", false}, {"pers", suite + 2}, {"mood", highest_stored_mood}};
        // An hour on the clock and 1000 coins keep nightfall and prices from cutting the wishes
        // short.
        host.plant_hotel({{"day_timer", seconds(3600)}, {"coin_cnt", 1000}, {suite_key(suite), lodged}});
        host.enter_suite(suite);
    }

    void meet(const Wish& wish) {
        SCOPED_TRACE(fmt::format("{} {}", wish.scen_name, wish.scen_param2));
        // Clears what was recorded before, so that the count of exactly one right answer below
        // belongs to this wish alone.
        host.forget();
        set_room_wish(suite, wish);
        // A failed ASSERT leaves only this function, which is why the tests wrap each call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(host.hear_wish());
        ASSERT_NO_THROW(host.grant(wish));
        ASSERT_EQ(host.count_events("other", R"({"quests":"right"})"), 1);
        EXPECT_THAT(journal()->messages, testing::IsEmpty());
    }
};

TEST_P(HostOfSuite, MeetsEveryNamedWish) {
    for (const WishType type : {WishType::activity, WishType::drink, WishType::food}) {
        for (const std::string_view name : wish_names(type)) ASSERT_NO_FATAL_FAILURE(meet({type, std::string(name)}));
    }
}

TEST_P(HostOfSuite, ChangesEveryPieceThatCanBeWishedAboutAndPaintsSome) {
    // Listed before anything is changed, while each wish still names a look that is present. An
    // empty list would let the loop pass without testing a thing.
    const std::vector<Wish> skins = skin_wishes();
    ASSERT_FALSE(skins.empty());
    for (const Wish& wish : skins) ASSERT_NO_FATAL_FAILURE(meet(wish));
    // Each paint wish is chosen after the one before has been met, and so from the suite as it
    // then looks.
    for (int piece = 0; piece < 3; ++piece) ASSERT_NO_FATAL_FAILURE(meet(choose_paint_wish().value()));
}

INSTANTIATE_TEST_SUITE_P(Each, HostOfSuite, testing::Range(0, room_cnt));

/// False when the fridge is bare, or a skin too dear.
bool try_to_grant(Host& host, const Wish& wish) {
    try {
        host.grant(wish);
        return true;
    } catch (const std::runtime_error&) {
        // The errand may have thrown with the finger down, and a held item would spoil the next
        // one.
        host.release();
        host.step(seconds(2));
        return false;
    }
}

/// Goes wherever a window shows a wish, for as long as there is time to meet one.
void work_until_night(Host& host) {
    // With a day of 180 seconds, about 70 of them are left for starting new wishes.
    const auto has_time = [] { return global().hotel_data.number("day_timer") > seconds(110); };
    for (const int suite : open_suites()) {
        if (!has_room_wish(suite) || !has_time()) continue;
        host.enter_suite(suite);
        while (has_time() && has_room_wish(suite)) {
            const Wish wish = host.hear_wish().value();
            SCOPED_TRACE(wish.scen_name);
            const double mood = the<obj_mood_scale_room>()->mood_val;
            // A wish that cannot be met would only be heard again, so the host moves on to the
            // next suite.
            if (!try_to_grant(host, wish)) break;
            host.gather_rewards();
            // Compared only after the rewards are gathered, so that whatever they add to the mood
            // is counted.
            EXPECT_GT(the<obj_mood_scale_room>()->mood_val, mood);
        }
    }
    ASSERT_TRUE(host.wait_until([] { return the<obj_day_end_win>(); }, seconds(1500)));
}

void take_tips(Host& host) {
    // Worked out before the first press, from the coins in hand and every guest's tip.
    int due = coin_count();
    for (const GuestTip& guest : get_day_end_info()) due += guest.money;
    // One press more than there are guests: two guests take three.
    for (int presses = get_guest_cnt() + 1; presses > 0; --presses) {
        host.step(seconds(2));
        host.click(*the<obj_day_end_win_btn_next>());
    }
    host.reach_menu();
    EXPECT_EQ(saved_hotel().integer("coin_cnt"), due);
}

TEST(Host, RunsTheHotelForAWeekAndEarnsASecondSuite) {
    constexpr int second_suite = 5;
    Host host({.size = screens[0]});
    host.plant_hotel({{"cur_day", 0},
                      {"coin_cnt", 60},
                      {"day_timer", seconds(180)},
                      {"room_2", Record{{"locked", false}, {"pers", 0}, {"mood", 50}, {"wish", saved_none}}}});
    host.reach_menu();

    std::vector<int> guests;
    for (int day = 0; day < days_per_week; ++day) {
        SCOPED_TRACE(fmt::format("Day {}", day));
        ASSERT_EQ(saved_hotel().integer("cur_day"), day);
        if (must_buy_second_suite()) {
            const int coins = coin_count();
            host.tap(view().room_to_window(the<obj_menu_hotel>()->window(second_suite).centre()));
            EXPECT_EQ(saved_hotel().integer("coin_cnt"), coins - 99);
        }
        ASSERT_NO_FATAL_FAILURE(work_until_night(host));
        // Overwritten every evening and read before the tips are taken, so after the loop it holds
        // the guests of the week's last day, to set against the new ones.
        guests = get_all_guests();
        take_tips(host);
    }
    ASSERT_TRUE(is_suite_open(second_suite));
    EXPECT_GE(host.count_events("other", R"({"quests":"right"})"), days_per_week);
    EXPECT_GT(host.count_sounds(snd_coin), 0);
    EXPECT_THAT(journal()->messages, testing::IsEmpty());

    // What follows must come from the save, not from memory. Day 0 shows that the week has begun
    // again.
    host.restart();
    host.reach_menu();
    EXPECT_EQ(saved_hotel().integer("cur_day"), 0);
    for (const int suite : {first_suite, second_suite}) {
        EXPECT_THAT(guests, testing::Not(testing::Contains(guest_of(suite).value())));
        EXPECT_EQ(get_room_mood(suite), starting_mood);
        EXPECT_EQ(get_undone_wishlish_items(suite).size(), 5u);
    }
}

}  // namespace
