#pragma once

#include <gtest/gtest.h>

#include "engine/core/clock.hpp"
#include "engine/world/view.hpp"
#include "framework/saves/hotel_state.hpp"
#include "household/liquids/vessels.hpp"
#include "household/liquids/zone.hpp"
#include "items/kinds/door.hpp"
#include "support/suite.hpp"

inline LiquidContainer& vessel(std::string_view prefab) {
    return *find_item(prefab).as<LiquidContainer>();
}

/// The verbs of housework.
class Housekeeper : public Play {
public:
    using Play::Play;
    virtual ~Housekeeper() = default;

    /// Brings that x to the middle of the view, also with something in hand.
    virtual void look_at(double x) { scroll_to(*this, x); }
    /// Looks at it, and gives the pixel to press.
    virtual Vec2 reach(const Instance& target) {
        look_at(target.box().centre().x);
        return pixel_that_hits(target);
    }
    /// Long enough for any flight.
    void settle() { step(20); }

    /// Gives what the finger is dragging afterwards, which need not be `item`.
    obj_item& pick_up(obj_item& item, std::optional<Vec2> offset = {}) {
        const Vec2 pixel = reach(item);
        hold(offset ? view().room_to_window(item.position() + *offset) : pixel);
        if (!drag_id()) throw std::runtime_error("Could not pick up " + item.data.path());
        return *drag_id();
    }
    /// Brings the dragged item's origin to that point of the room.
    void carry_to(Vec2 point) {
        obj_item& item = *drag_id();
        move(view().port().centre());
        look_at(point.x);
        move(view().room_to_window(item.mt_mouse() + point - item.position()));
    }
    void drop_at(Vec2 point) {
        carry_to(point);
        release();
    }
    void drop_on(const obj_item& target) {
        drop_at(target.item_box().centre());
        settle();
    }
    void put(std::string_view prefab, std::string_view target) {
        pick_up(find_item(prefab));
        drop_on(find_item(target));
    }
    /// Stands the dragged item in a slot.
    void drop_in(const obj_item& holder, int slot = 0) {
        drop_at(Rect::around(holder.polygons.at(slot).points).centre() - drag_id()->furniture_collision_point());
        settle();
    }
    void drop_on_floor(double from_fridge) {
        drop_at({fridge().x + from_fridge, 520});
        settle();
    }

    /// Lets go of whatever the first finger holds, `lead` frames after a second finger has come down on `item`.
    void release_while_pressing(const obj_item& item, int lead) {
        press(middle_of(item), 1);
        step(lead);
        release();
        step(8);
        release(1);
    }

    void poke(const Instance& target) { tap(reach(target)); }
    const obj_item_door& tap_door(const obj_item& owner, int index) {
        const obj_item_door& door = *owner.list_doors.at(index);
        // An open door has swung out of its resting box.
        const Rect leaf = door.stamp().transform()(Rect::around(door.skeleton().bounds().at(0)));
        look_at(door.x);
        tap(view().room_to_window(leaf.centre()));
        return door;
    }
    void swing_door(const obj_item& owner, int index) {
        const obj_item_door& door = tap_door(owner, index);
        EXPECT_TRUE(door.busy && wait_until([&] { return !door.busy; }));
    }
    obj_item& wait_for(std::string_view prefab) {
        EXPECT_TRUE(wait_until([&] { return !find_items(prefab).empty(); }, seconds(10))) << prefab;
        settle();
        return find_item(prefab);
    }

    void uncover(const obj_item& item) {
        if (item.check_parent_doors_closed()) swing_door(*item.parent, item.parent->door_over(item.parent_slot)->index);
    }
    obj_item& fetch(obj_item& item) {
        uncover(item);
        if (&pick_up(item) != &item) throw std::runtime_error(item.data.path() + " is hidden");
        return item;
    }
    void pour(obj_item& from, const obj_item& into) {
        uncover(into);
        fetch(from);
        drop_on(into);
        step(seconds(2.5));
    }
    void hold_under(LiquidContainer& container, const obj_item& source) {
        fetch(container);
        const auto* zone = each<obj_liquid_zone>().first_where([&](const auto& one) { return one.parent == &source; });
        carry_to(zone->position() + zone->area.centre() + container.position() - container.fill_point());
        step(seconds(1.5));
    }

    /// From the upper part of the bag.
    obj_item& take_from_bag() { return pick_up(only("obj_item_interact_bread_pack"), Vec2{0, -20}); }
    obj_item& take_slice() { return pick_up(only("obj_item_interact_bread_sliced_pack")); }
    void slice_loaf() {
        take_from_bag();
        drop_on(find_item("item_device_slicer"));
        wait_for("item_bread_sliced_5");
    }

    static obj_item& only(std::string_view kind) {
        const auto all = each(Kind::named(kind));
        if (all.count() != 1) throw std::runtime_error(std::to_string(all.count()) + " of " + std::string(kind));
        return *all.first()->as<obj_item>();
    }
    static obj_item& fridge() { return only("obj_item_fridge"); }
    static int count(std::string_view prefab) { return static_cast<int>(find_items(prefab).size()); }
    static std::vector<Record> saved(std::string_view prefab) { return saved_entries(room_at(fridge().x), prefab); }
    /// The restock date in the kitchen's file.
    static double saved_date(std::string_view prefab) {
        return saved(prefab).at(0).record("_overrided_data").record("spawn_data").number("date_to_spawn");
    }
    static double minutes_until(double date) { return DateTime{date}.seconds_since(game_clock().now()) / 60; }
};

/// A player in a suite's kitchen, on a day that never ends.
class Cook : public Housekeeper {
public:
    /// A guest's hearts get in the finger's way, so most cooks work alone.
    enum Company { alone, with_guest };

    explicit Cook(int suite = 2, Company company = alone, PlaySetup setup = {})
        : Housekeeper(setup), suite_(suite), company_(company) {
        // A day that outlasts any test.
        plant_hotel({{"day_timer", seconds(3600)}});
        come_back();
    }

    /// Leaves at once, whatever is going on, and enters again.
    void come_back() {
        enter_suite(suite_);
        settle();
        // The day must not end in the middle of the cooking.
        each(Kind::named("obj_time_controller")).destroy_all();
        if (company_ == alone) send_guest_away();
        forget();
    }
    static void send_guest_away() {
        for (const char* kind : {"obj_pers", "obj_heart", "obj_coin"}) each(Kind::named(kind)).destroy_all();
    }
    /// For play at random: whatever is dropped on that box is rightly gone.
    static void remove_return_box() { each(Kind::named("obj_planshet_return_indicator")).destroy_all(); }

private:
    int suite_;
    Company company_;
};
