/*
 * Taps, drags and feeds the living-room objects of a suite as a player would, then checks what
 * shows or sounds: animations, skins, room light, sounds, logged events and granted wishes. Each
 * test builds its own Cook, finds an item or puts one in the room with bring, acts on it, and
 * steps the game where an effect needs time to appear. Tests about wishes first call wish_for and
 * later ask is_wish_granted, which both work on the suite that is on screen.
 */
#include <set>

#include "engine/audio/audio.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/wish_list_dialog.hpp"
#include "household/living/aquarium.hpp"
#include "household/living/clocks.hpp"
#include "household/living/lights.hpp"
#include "household/living/music.hpp"
#include "household/living/tv.hpp"
#include "household/living/wish_board.hpp"
#include "household/wishing.hpp"
#include "support/housekeeper.hpp"

namespace {

/// On the floor, in the room of the suite's wish board.
obj_item& bring(Play& play, std::string_view prefab, double across = 0) {
    // The wish board only tells which room to use. The item's x counts from that room's own x, so
    // 200 and -200 put two items on either side of a third.
    return spawn_in_room(play, prefab, {room_at(the<obj_item_wish_list>()->x).x + across, 540});
}

}  // namespace

// The second tap comes while the first is still playing out, so it must add no sound and must not
// bring the toy to rest early.
TEST(Toys, ATapPlaysOnceAndTheyComeToRest) {
    const struct {
        const char* prefab;
        Sound sound;
        // Rows that leave this out come to rest in "idle".
        const char* rest = "idle";
    } toys[] = {
        {"item_cat_maneki_neko_01", snd_items_hinese_cat},
        {"item_beer_01", snd_items_toy_squeakers},
        {"item_globus_big", snd_globe_rotation},
        {"item_vase_01", snd_vase_shine},
        {"item_vip_sand_clock", snd_items_clock_sand, "idle2"},
        {"item_vip_box", snd_box, "idle_off"},
        {"item_watch_01", snd_alarm_clock},
        {"item_cuckoo", snd_cuckoo_clock},
    };
    Cook player;
    for (const auto& toy : toys) {
        obj_item& item = bring(player, toy.prefab);
        player.poke(item);
        player.poke(item);
        EXPECT_EQ(player.count_sounds(toy.sound), 1) << toy.prefab;
        EXPECT_FALSE(item.skeleton().is_playing(toy.rest)) << toy.prefab;
        EXPECT_TRUE(player.wait_until([&] { return item.skeleton().is_playing(toy.rest); })) << toy.prefab;
        // The toys share one player and one spot, so each has to go before the next is put there.
        item.destroy_now();
    }
}

TEST(Toys, ThePlasmaBallGlowsFromOneTapToTheNext) {
    Cook player;
    obj_item& ball = bring(player, "item_lamp_07");
    player.poke(ball);
    player.step(seconds(10));
    // The glow has to outlast both the ten seconds and being carried: in the hand the ball shows
    // "idle_on", and once it is put down it returns to "action" until the second tap.
    player.pick_up(ball);
    EXPECT_EQ(ball.skeleton().animation(), "idle_on");
    player.release();
    player.settle();
    EXPECT_EQ(ball.skeleton().animation(), "action");
    player.poke(ball);
    EXPECT_EQ(ball.skeleton().animation(), "idle_off");
}

TEST(Lights, CurtainsDarkenTheRoomAndLampsBrightenIt) {
    Cook player(2, Cook::with_guest);
    obj_item& lava = bring(player, "item_lamp_06");
    const auto in_room = [&](const obj_item& item) { return item.parent_room == lava.parent_room; };
    obj_item& curtain = *each<obj_item_shtore>().first_where(in_room);
    obj_item& lamp = *each<obj_item_lamp>().first_where(in_room);
    // Kept as a number so that darkness() depends on no item. It looks the room up afresh on each
    // call, which also works after come_back() further down.
    const double lava_x = lava.x;
    const auto darkness = [&] {
        // The light changes gradually, so it gets two seconds before it is read.
        player.step(seconds(2));
        return room_at(lava_x).room_light_instance->cur_light_str;
    };

    wish_for("curtain");
    const double mood = get_room_mood(2);
    player.poke(curtain);
    // Tapped again while the curtain is still moving. The single blind sound and the single rise
    // of 10 in mood below show that this tap counts for nothing.
    player.poke(curtain);
    EXPECT_FALSE(is_wish_granted());
    EXPECT_NEAR(darkness(), 0.25, 0.001);
    // The wish was still open right after the taps. It is granted during the two seconds that
    // darkness() steps, so this check has to follow that call.
    EXPECT_TRUE(is_wish_granted());
    // The sum accepts either direction, because the test does not fix whether the curtain starts
    // open or shut.
    EXPECT_EQ(player.count_sounds(snd_items_blind_close) + player.count_sounds(snd_items_blind_open), 1);
    EXPECT_EQ(get_room_mood(2), mood + 10);
    player.send_guest_away();

    player.poke(lamp);
    // The closed curtain gives 0.25 and this lamp takes 0.125 off it. With the lamp off again, the
    // lava lamp takes off only 0.0625, which leaves 0.1875.
    EXPECT_NEAR(darkness(), 0.125, 0.001);
    player.poke(lamp);
    player.poke(lava);
    EXPECT_NEAR(darkness(), 0.1875, 0.001);
    EXPECT_EQ(player.count_sounds(snd_items_light_switch), 2);
    std::set<std::string_view> colours;
    // One sample per pass of the animation: three passes must show three different skins.
    for (int loop = 0; loop < 3; ++loop) {
        colours.insert(lava.skeleton().skin());
        player.step(to_int(lava.skeleton().length()));
    }
    EXPECT_EQ(colours.size(), 3u);

    player.come_back();
    // Neither the curtain nor the lamps keep their state when the player leaves and returns, so
    // the room is back at full light.
    EXPECT_EQ(darkness(), 0);
}

TEST(Tv, TapsGoThroughTheProgrammesWithOneSoundAtATime) {
    Cook player;
    obj_item& tv = *the<obj_item_tv>();
    wish_for("tv");
    for (const std::string_view expected : {"snd_items_TV1", "snd_items_TV2", "", "snd_items_TV5", ""}) {
        player.poke(tv);
        player.step(seconds(1));
        // All three loops are checked after each tap, not just the expected one, so a loop left
        // running under the next programme fails too.
        for (const Sound loop : {snd_items_TV1, snd_items_TV2, snd_items_TV5}) {
            EXPECT_EQ(audio().is_playing(loop), loop.name == expected) << loop.name;
        }
    }
    // The fifth tap, which switches the set off, is logged like the others.
    EXPECT_EQ(player.count_events("other", "obj_item_tv"), 5);
    EXPECT_EQ(tv.skeleton().animation(), "idle_off");
    EXPECT_FALSE(the<obj_tv_program>());
    EXPECT_TRUE(is_wish_granted());
}

TEST(Speaker, KeepsOneDiskUntilItIsTapped) {
    Cook player;
    obj_item& speaker = bring(player, "item_music_speaker");
    obj_item& disk = bring(player, "item_disk_5", 200);
    obj_item& other = bring(player, "item_disk_2", -200);
    // Copied before the disk is moved, as the place it has to fly back to.
    const Vec2 home = disk.position();
    // The first disk goes in and the second meets an occupied speaker. The second must stay
    // visible, which its alpha of 1 shows.
    for (obj_item* dropped : {&disk, &other}) {
        player.pick_up(*dropped);
        player.drop_on(speaker);
    }
    ASSERT_TRUE(player.wait_until([] { return audio().is_playing(snd_speaker_melody_2); }));
    // Prefab, skin and melody are numbered separately: item_disk_5 shows as "disk4" and plays
    // snd_speaker_melody_2.
    EXPECT_EQ(speaker.skeleton().skin(), "disk4");
    EXPECT_EQ(other.alpha, 1);

    other.destroy_now();
    player.poke(speaker);
    EXPECT_FALSE(audio().is_playing(snd_speaker_melody_2));
    // The music stops with the tap itself, but the disk needs time to travel home. The speaker has
    // to be free again by then.
    player.step(seconds(3));
    EXPECT_LT(distance(disk.position(), home), 2);
    EXPECT_EQ(disk.alpha, 1);
    EXPECT_FALSE(speaker.is_busy());
}

TEST(Speaker, TheTapSpeakerPlaysItsNextMelodyEachTimeItIsSwitchedOn) {
    Cook player;
    obj_item& speaker = bring(player, "item_vip_player");
    // Taps 1, 3 and 5 switch it on and taps 2, 4 and 6 switch it off, so three melodies start once
    // each and none is left playing.
    for (int tap = 0; tap < 6; ++tap) player.poke(speaker);
    for (const Sound melody : {snd_speaker_melody_0, snd_speaker_melody_1, snd_speaker_melody_2}) {
        EXPECT_EQ(player.count_sounds(melody), 1) << melody.name;
        EXPECT_FALSE(audio().is_playing(melody)) << melody.name;
    }
}

TEST(Clocks, TheDeskClockRingsFourShakesEvenIfItIsMoved) {
    Cook player;
    auto& clock = *the<obj_item_watch_rect>();
    // 6.5 hours are 23400 seconds. A reading of 15:30, compared as 15 * 100 + 30, means that the
    // clock stood at 9:00 before.
    game_clock().skip(6.5 * 3600);
    // Gives the clock object steps in which to take over the time that was skipped.
    player.step(256);
    EXPECT_EQ(clock.hour * 100 + clock.mins, 1530);

    obj_item& desk = bring(player, "item_item_watch_rect_red");
    player.poke(desk);
    // The alarm still sounds after 105 steps and is silent 20 steps later, with the clock upright
    // again at exactly 0.
    player.step(105);
    EXPECT_TRUE(audio().is_playing(snd_alarm));
    player.step(20);
    EXPECT_FALSE(audio().is_playing(snd_alarm));
    EXPECT_EQ(desk.angle, 0);

    player.poke(desk);
    player.step(5);
    // Fakes a drag five steps into the shaking by writing y and calling the end-of-drag callback
    // directly. Position and start_position must agree afterwards, so the shaking may not pull the
    // clock back to where it began.
    desk.y = 100;
    desk.callback_OnDragEnd();
    player.settle();
    EXPECT_LT(distance(desk.position(), desk.start_position), 0.01);
    EXPECT_FALSE(audio().is_playing(snd_alarm));
}

TEST(Aquarium, TheFishAreFedFromAboveAndTheStandLeavesItsLoadBehind) {
    Cook player;
    obj_item& stand = find_item("item_aquarium_stand");
    obj_item& food = find_item("item_fish_food");
    // The second round shows that feeding leaves both the food and the stand ready for use again.
    for (int feeding = 1; feeding <= 2; ++feeding) {
        wish_for("fish");
        player.pick_up(food);
        player.drop_on(stand);
        // Dropping the food is not enough: the wish is granted only once the feeding has got under
        // way.
        EXPECT_FALSE(is_wish_granted());
        EXPECT_TRUE(player.wait_until(is_wish_granted));
        player.step(seconds(1));
    }
    // The checks below mean something only if the food is attached to the stand before the stand
    // is lifted.
    ASSERT_EQ(food.parent, &stand);

    player.pick_up(stand);
    player.step(seconds(1));
    player.release();
    player.settle();
    EXPECT_NE(food.parent, &stand);
    // One sound per feeding; carrying the stand away adds none.
    EXPECT_EQ(player.count_sounds(snd_fish_feeding), 2);
    EXPECT_FALSE(stand.is_busy() || food.is_busy());
}

TEST(WishBoard, TicksWhatAlreadyStandsInTheSuiteAndOpensTheList) {
    Cook player;
    const std::string tv = the<obj_item_tv>()->data.path();
    Record suite = suite_record(current_suite());
    // The two lists run side by side by index. Only entry 1 names something that stands in the
    // suite, so only that one may turn true.
    suite.set("wish_list_names", List{"prefabs/none.json", tv, "", "", ""});
    suite.set("wish_list_done", List{false, false, false, false, false});
    player.come_back();
    EXPECT_TRUE(is_wish_list_entry_done(current_suite(), 1));
    // Marks can exist while hidden, so only the visible ones are counted.
    EXPECT_EQ(each<obj_wish_list_mark>().count_if([](const Instance& mark) { return mark.visible; }), 1);

    player.poke(*the<obj_item_wish_list>());
    EXPECT_TRUE(the<obj_wish_list_dlg>());
}

TEST(Bed, IsPaintedWithItsBlanketAndPillow) {
    Cook player;
    const auto groups = Cook::only("obj_item_bed").etap_painting_instances();
    // Stops here on a wrong count, because the next lines index both groups. Their at(0) also
    // requires that neither group is empty.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].at(0)->is<obj_item_bed_blanket>());
    EXPECT_TRUE(groups[1].at(0)->is<obj_item_bed_coach>());
}
