#pragma once

#include <gmock/gmock.h>

#include "engine/world/view.hpp"
#include "framework/sound/sounds.hpp"
#include "guests/guest/guest.hpp"
#include "guests/rewards/pickups.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "support/saves.hpp"
#include "support/suite.hpp"

/// A visit to the first suite, with the tutorial over and the guest's mood at 50.
struct Visit : testing::Test {
    static constexpr int suite = first_suite;

    Play play;

    explicit Visit(PlaySetup setup = {}) : play(std::move(setup)) {}

    static obj_pers& guest() { return *the<obj_pers>(); }
    static obj_scenario_controller& controller() { return *the<obj_scenario_controller>(); }
    static Vec2 pixel(Vec2 in_room) { return view().room_to_window(in_room); }
    static Vec2 chest() { return guest().position() - Vec2{0, 100}; }
    static Vec2 head() { return guest().position() - Vec2{0, 220}; }
    static int saved_mood() { return saved_hotel().record("room_2").integer("mood"); }
    int count_events(std::string_view text) const { return play.count_events("other", text); }

    /// The guest stands in the middle of the view, and wishes for nothing. The day outlasts any test.
    void enter(Record hotel = {}) {
        hotel.set_if_absent("day_timer", seconds(1000));
        play.plant_hotel(hotel);
        play.enter_suite(suite);
        stand_at(500);
    }

    void stand_at(double x) {
        guest().x = guest().tar_x = x;
        scroll_to(play, x);
    }

    /// Until its cloud is fully shown.
    void voice(const Wish& wish) {
        set_room_wish(suite, wish);
        const auto is_shown = [] {
            const obj_wish* cloud = the<obj_wish>();
            return controller().active_wish && cloud && cloud->visible && cloud->skeleton().is_playing("idle");
        };
        ASSERT_TRUE(play.wait_until(is_shown));
        play.step();
    }

    [[nodiscard]] bool plays(std::string_view animation, int within = 300) {
        return play.wait_until([&] { return guest().skeleton().is_playing(animation); }, within);
    }
    [[nodiscard]] bool comes_to_rest() {
        return play.wait_until([] { return guest().tasks.empty(); });
    }

    /// Leaves the finger down, with the guest's feet at that point of the room.
    void carry_guest_to(Vec2 feet) {
        const Vec2 grip = guest().position() - Vec2{0, 150};
        play.press(pixel(grip));
        play.move(pixel(grip + Vec2{0, 20}));
        play.move(pixel(grip + Vec2{0, 20} + feet - guest().position()));
    }
    void drop_guest_at(Vec2 feet) {
        carry_guest_to(feet);
        play.release();
    }

    obj_item& put_near_guest(std::string_view prefab) { return spawn_in_room(play, prefab, {guest().x - 250, 560}); }

    /// Leaves the finger down, with the item at that point of the room.
    void carry_item_to(obj_item& item, Vec2 target) {
        const Vec2 grip = item.item_box().centre();
        play.hold(pixel(grip));
        play.slide(pixel(grip + target - item.position()));
    }
    void drop_item_at(obj_item& item, Vec2 target) {
        carry_item_to(item, target);
        play.release();
    }
};
