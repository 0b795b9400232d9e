/*
 * Checks what the player sees and hears: room transitions, loaded and rendered images, outlines,
 * sound switches and spoken lines. Pictured draws real pixels in a red and a blue room, so that
 * the colour of one pixel tells which room is on screen, while Unseen does without pixels and
 * looks at handles, counts and logs. Drawing code is handed to an Artist, which runs it when the
 * frame is drawn, so pixels can be read only after a step.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/world.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/images/outlines.hpp"
#include "framework/images/text_images.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sound.hpp"
#include "framework/sound/voice_player.hpp"
#include "support/play.hpp"
#include "support/requester.hpp"

namespace {

constexpr Room red_room{"red_room"};
constexpr Room blue_room{"blue_room"};
constexpr std::string_view some_picture = "lang/spr_check.png";

// Both callbacks start as empty functions, so a test sets just the one it needs and the other can
// still be called.
struct Artist : Instance {
    std::function<void()> in_room = [] {};
    std::function<void()> on_interface = [] {};

    void on_draw() override { in_room(); }
    void on_draw_gui() override { on_interface(); }
};

struct Pictured : testing::Test {
    Play play{{.pixels = true}};

    Pictured() {
        world().add_room(red_room, setup_view, colors::red);
        world().add_room(blue_room, setup_view, colors::blue);
        play.driver().start_in(red_room);
        play.step();
    }

    /// Lime, 40 wide and 80 high, centred on its origin.
    static Image block() {
        const Surface surface({40, 80});
        // Stays alive until the function returns, so draw_clear fills the surface and not the
        // frame.
        const DrawInto into(surface);
        draw_clear(colors::lime);
        return surface.to_image({20, 40});
    }

    // Draws for one frame only. The artist is destroyed at once, so the next case starts without
    // it, while the caller can still read the pixels of the finished frame.
    void show(std::function<void()> drawing) {
        auto& artist = instance_create<Artist>();
        artist.in_room = std::move(drawing);
        play.step();
        artist.destroy_now();
    }
};

struct Unseen : testing::Test {
    Play play;

    Unseen() { play.start_empty(); }
};

}  // namespace

TEST_F(Pictured, AFadeRisesInTenthsFromTheOldPictureWithNoFlash) {
    // Half-transparent black tells whether the interface is laid over the old picture a second
    // time: red at about 128 would then drop to about 64 and no longer equal the colour kept in
    // shaded.
    instance_create<Artist>().on_interface = [] { draw_rect({0, 0, 100, 100}, colors::black, 0.5); };
    play.step();
    const Color shaded = play.pixel({50, 50});

    room_goto_ext(blue_room, Transition::settings_fade, true);
    // The change passes through rm_free_res and then spends two steps in the blue room, and during
    // all three the old picture must cover the screen.
    for (const Room next : {rm_free_res, blue_room, blue_room}) {
        play.step();
        EXPECT_EQ(current_room(), next);
        EXPECT_EQ(play.pixel(room_centre), colors::red);
        EXPECT_EQ(play.pixel({50, 50}), shaded);
    }
    for (int tenths = 1; tenths <= 10; ++tenths) {
        play.step();
        // Blue gains a tenth of 255 with each step, 25.5 after the first and 255 after the tenth;
        // the margin of 2 allows for rounding.
        EXPECT_NEAR(play.pixel(room_centre).blue, 25.5 * tenths, 2);
    }
    EXPECT_FALSE(the<obj_swap_room>() || the<obj_free_res>());
}

TEST_F(Pictured, APushSlidesTheNewRoomInFromTheRight) {
    room_goto_ext(blue_room, Transition::push, false);
    play.step(14);
    // After 14 steps the edge between the rooms lies somewhere from x = 200 to x = 800. The slide
    // still runs after 25 steps and is over after 26.
    EXPECT_EQ(play.pixel({200, 300}), colors::red);
    EXPECT_EQ(play.pixel({800, 300}), colors::blue);
    play.step(11);
    EXPECT_TRUE(the<obj_swap_room>());
    play.step();
    EXPECT_FALSE(the<obj_swap_room>());
    EXPECT_TRUE(graphics().shows_frame());
}

TEST_F(Unseen, OnlyAFreeingChangeReleasesImagesAndNoneLeaks) {
    const Image gear = loadSprite("anything.png", "spr_gear");
    skeleton_fake();
    const int images = graphics().image_count();
    const Image picture = loadSprite(some_picture, "mark");
    room_goto_ext(red_room, Transition::none, false);
    play.step();
    // Images are kept by name and not by path, so a different path with the name "mark" gives the
    // same picture. It is still there because the change before it did not ask for freeing.
    EXPECT_EQ(loadSprite("another/path.png", "mark"), picture);
    EXPECT_EQ(picture.origin(), picture.size() / 2);

    room_goto_ext(red_room, Transition::push, true);
    // A second change is asked for before the first has run a step, and the game must end in the
    // later room. The freeing takes "mark" but spares the gear, which brings the count back to its
    // earlier value.
    room_goto_ext(blue_room, Transition::fade, true);
    play.step(15);
    EXPECT_EQ(current_room(), blue_room);
    EXPECT_EQ(room_next_(), blue_room);
    EXPECT_TRUE(gear && !picture);
    EXPECT_EQ(graphics().image_count(), images);
    EXPECT_TRUE(loadSprite(some_picture, "mark"));
}

TEST_F(Unseen, WhatFailsToLoadGetsAStandInForTheWholeRun) {
    EXPECT_EQ(loadSprite("missing.png", "lost"), spr_gear());
    FreeRes();
    EXPECT_EQ(loadSprite(some_picture, "lost"), spr_gear());
    EXPECT_EQ(loadSprite("odd.json.png"), skeleton_fake());
    EXPECT_THAT(journal()->messages, testing::ElementsAre("sprite load error: missing.png"));
    EXPECT_TRUE(play.has_logged("AAAAAA ANIM LOAD FAIL"));
}

TEST_F(Unseen, TextShrinksIntoItsBoxButNotWithoutEnd) {
    constexpr std::string_view text = "A long line that has to wrap more than once";
    const int images = graphics().image_count();
    const Image fitted = ums_resize(40, text, TextLook::centred, 200, 60);
    EXPECT_LE(fitted.width(), 200);
    EXPECT_LE(fitted.height(), 60);
    EXPECT_GT(fitted.height(), 30);
    // No text fits a box of 1 by 0.1, so the shrinking has to give up and still return an image.
    // The count then grows by three for three calls, so sizes tried on the way are not left
    // behind.
    for (const double size : {20, 21}) EXPECT_TRUE(ums_resize(size, text, TextLook::centred, 1, 0.1));
    EXPECT_EQ(graphics().image_count(), images + 3);

    EXPECT_LT(distance(fitted.bounds().centre(), {}), tolerance);
    // The bounds are measured from the origin, so moving the origin to the lower left corner puts
    // that corner at zero.
    text_sprite_align(fitted, Align::left, VerticalAlign::bottom);
    EXPECT_LT(distance({fitted.bounds().left, fitted.bounds().bottom}, {}), tolerance);
}

TEST_F(Pictured, OutlinesRingThePicture) {
    const Image image = block();
    const Stamp stamp{.at = room_centre};
    const struct {
        std::function<void()> drawing;
        Color inside;
    } cases[] = {
        {[&] { draw_sprite_outline_aaa(image, stamp, {.blur = false}); }, colors::red},
        {[&] { draw_sprite_outline_aaa(image, stamp); }, colors::lime},
        {[&] { draw_sprite_outline_v2(image, 0, stamp); }, colors::red},
        {[&] {
             draw_sprite_outline_v2(image, 0, {.at = room_centre, .scale = {-1, 1}});
         },
         colors::red},
        {[&] { draw_image(outline_sprite_get(image), stamp); }, {68, 68, 68}},
    };
    for (const auto& [drawing, inside] : cases) {
        show(drawing);
        // The block reaches 20 to the sides and 40 up and down from the centre. So {0, 30} is
        // inside it, {25, 0} and {0, -45} are 5 beyond an edge where the ring must be, and {36, 0}
        // is 16 beyond, where the room must show again. An inside of red means that only the ring
        // was drawn.
        EXPECT_EQ(play.pixel(room_centre + Vec2{0, 30}), inside);
        EXPECT_EQ(play.pixel(room_centre + Vec2{25, 0}), colors::white);
        EXPECT_EQ(play.pixel(room_centre + Vec2{0, -45}), colors::white);
        EXPECT_EQ(play.pixel(room_centre + Vec2{36, 0}), colors::red);
    }
}

TEST_F(Pictured, AnOutlineWithoutSizeDrawsNothing) {
    auto& owner = instance_create<Instance>(room_centre);
    owner.set_image(block());
    // The owner must not draw itself, or its lime block would cover the points that have to stay
    // red.
    owner.visible = false;
    show([&] {
        const Stamp flat{.at = room_centre, .scale = {-1, 0}};
        draw_sprite_outline_aaa(owner.image(), flat);
        draw_sprite_outline_v2(owner.image(), 0, flat);
        draw_sprite_outline_v3(owner, owner.image(), flat);
    });
    for (const double right : {0, 25}) EXPECT_EQ(play.pixel(room_centre + Vec2{right, 0}), colors::red);
}

TEST_F(Unseen, TheSwitchesSilenceAndASessionStopsOnlyItsEffects) {
    global().sound = false;
    EXPECT_FALSE(snd(fx_button) || snd(actions_snd));
    global().sound = true;
    global().music = false;
    EXPECT_TRUE(snd(fx_button) && !snd(actions_snd));
    global().music = true;

    // Closes whatever session is open so that a new one begins here. The last argument false keeps
    // the box sound out of it, and the music outlives the stop as well.
    ss_stop();
    ss_start();
    const Voice music = snd(actions_snd, true, 1);
    const Voice street = snd(snd_menu_urban_noise, true);
    const Voice apart = snd(snd_box, true, 10, false);
    ss_stop();
    EXPECT_TRUE(music && apart && !street);
}

TEST_F(Unseen, ASpokenLineFallsBackToEnglishAndAlwaysReportsOnce) {
    global().current_mod = "fr";
    storage().copy("sounds/snd_start_logo.ogg", "sound/en/hello.ogg");
    auto& requester = instance_create<Requester>();
    const auto speak = [&](const std::string& name, int event) {
        // The fields are filled in before start, which may report at once: the missing file is
        // heard without a single step.
        auto& player = instance_create<obj_fsnd>();
        player.name = name;
        player.cb_obj = requester;
        player.cb_ev = event;
        player.pd = 30;
        player.start();
    };

    speak("missing", 1);
    EXPECT_THAT(requester.heard, testing::ElementsAre(1));

    speak("hello", 2);
    // The alarm is what counts down pd, so the 29 quiet steps and the reporting 30th are counted
    // from the moment it is set.
    ASSERT_TRUE(play.wait_until([] { return the<obj_fsnd>()->alarm[0].is_set(); }));
    play.step(29);
    EXPECT_EQ(requester.heard.size(), 1);
    play.step();

    speak("hello.ogg", 3);
    // A pause must not keep the requester waiting: the report arrives within ten steps, well
    // before the 30 of pd.
    audio().pause_all();
    play.step(10);
    EXPECT_THAT(requester.heard, testing::ElementsAre(1, 2, 3));
    EXPECT_FALSE(the<obj_fsnd>());
}
