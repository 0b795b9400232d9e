/*
 * Tests what happens between letting go of an item and its arrival on a target: which target is
 * chosen, when it is reserved, and how it becomes free again. Holders such as test_dish keep what
 * lands on them as a child, while kitchen devices work on it and give it back. The fixture builds
 * both from small cubes whose kinds and depths each test sets. A drop takes steps to land, so
 * tests check the reservation right after carry and the result after let_land or a counted number
 * of steps.
 */
#include "engine/world/world.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "items/interactions/drop_onto_target.hpp"
#include "items/interactions/kitchen.hpp"
#include "items/item_scene.hpp"

/// Keeps whatever lands on it.
class test_dish : public obj_item_interact_test_holder {
public:
    // Dishes accept other dishes, which the test about stacking relies on.
    test_dish() { objects_allowed_for_action = {Kind::of<test_dish>()}; }

    // Called when the item lands. It attaches the item and then lifts the busy state that reserved
    // the dish since the drop.
    void _he_is_interat_with_me(obj_item& dropped) override {
        dropped.parent = this;
        dropped.on_item_add();
        is_hold_some = true;
        set_busy(false);
    }
};

/// Never accepts a target that is flagged as a developer's.
template <class Base>
class Choosy : public Base {
public:
    // Borrows the debug flag as a switch, so a test can make a single target unwelcome without a
    // further kind.
    bool is_can_interact(const obj_item& target) const override { return !target.debug; }
};

namespace {

class Interactions : public ItemScene {
protected:
    template <class T>
    T& add_a(Vec2 at, double level = -5, Record changes = {}) {
        // Registers each kind once, however many items of it a test adds.
        if (!Kind::named(Kind::of<T>().name())) world().kinds.add<T>();
        // The prefab must name T as its kind, because the cast below relies on the item having
        // been built as one.
        changes.set("object_name_to_spawn", Kind::of<T>().name());
        changes.set("depth", level);
        return static_cast<T&>(add_cube(at, changes));
    }

    obj_item_interact_test& add_food(Vec2 at) {
        auto& food = add_a<Choosy<obj_item_interact_test>>(at);
        food.objects_allowed_for_action = {Kind::of<test_dish>()};
        return food;
    }

    /// Plays "idle_1" and "start".
    obj_item_kitchen_interact& add_device(Vec2 at, double level = -5) {
        // Borrows the sprite of the real toaster, since a plain cube would not have the animations
        // that a device plays.
        const ItemData toaster(storage().read_json("prefabs/interacts/devices/item_test_toaster.json")->record());
        auto& device = add_a<obj_item_kitchen_interact>(at, level, {{"sprite", toaster.sprite()}});
        device.animation_after_interact = device.animation_not_busy;
        return device;
    }

    obj_item_kitchen_interactor& add_fruit(Vec2 at) {
        auto& fruit = add_a<Choosy<obj_item_kitchen_interactor_recreatable>>(at);
        fruit.objects_allowed_for_action = {Kind::of<obj_item_kitchen_interact>()};
        return fruit;
    }
};

TEST_F(Interactions, ADropPassesOverBusyAndRefusedTargets) {
    // Four dishes lie on one spot, the smallest depth in front. The one at -8 is busy and the one
    // at -7 refused, so -6 has to win and -5 is never reached.
    add_a<test_dish>({600, 300}, -8).set_busy(true);
    add_a<test_dish>({600, 300}, -7).debug = true;
    auto& dish = add_a<test_dish>({600, 300}, -6);
    add_a<test_dish>({600, 300}, -5);
    auto& food = add_food({200, 300});

    // Let go 10 off in both directions, yet the food must end up exactly on the dish.
    carry(food, {610, 290});
    EXPECT_TRUE(dish.is_busy()) << "reserved from the drop on";
    // The landing takes 15 steps: nothing is logged after 14, and the next one completes it.
    play.step(14);
    EXPECT_EQ(play.count_events("other", "drag_done"), 0);
    play.step();
    EXPECT_EQ(food.parent, &dish);
    EXPECT_EQ(food.contact_point(), dish.position());
    EXPECT_EQ(play.count_events("other", "drag_done"), 1);
    EXPECT_EQ(play.count_events("other", "Choosy<obj_item_interact_test> + test_dish"), 1);
}

TEST_F(Interactions, AFullDishIsCarriedWithItsFoodAndFreedWhenThatIsTaken) {
    auto& dish = add_a<test_dish>({600, 300});
    auto& food = add_food({200, 300});
    carry(food, dish.position());
    let_land(food);
    play.step();
    EXPECT_FALSE(dish.can_be_added_to_planshet);
    EXPECT_FALSE(dish.check_can_interact(food));

    // Grabs the dish and not the food. The move is -200 across and 40 in y, and the food has to
    // make it too.
    play.drag({600, 315}, {400, 355});
    EXPECT_LT(distance(food.position(), {400, 280}), tolerance);

    // Lifting the food is enough to free the dish; it need not be put down elsewhere first.
    play.hold(food.position());
    EXPECT_FALSE(dish.is_busy());
    EXPECT_TRUE(dish.check_can_interact(food));
}

TEST_F(Interactions, ADishCannotGoOntoOneThatItCarries) {
    auto& lower = add_a<test_dish>({600, 300});
    auto& upper = add_a<test_dish>({600, 300});
    ASSERT_TRUE(upper.drop_onto_target(true));
    // The lower dish already carries the upper one, so accepting this would make each the parent
    // of the other.
    EXPECT_FALSE(lower.drop_onto_target(true));
}

TEST_F(Interactions, FoodFindsItsDishAgainInSilenceWhenTheRoomIsBuilt) {
    instance_create<obj_persistent_debug>();
    obj_item& table = add_table({500, 500});
    auto& dish = add_a<test_dish>({450, 430});
    auto& served = add_food({450, 425});
    auto& loose = add_food({560, 430});
    // Both look for a target, but only the first is near the dish; the other, 110 further along,
    // ends up on the table.
    served.need_search_object_to_interact_on_load = loose.need_search_object_to_interact_on_load = true;
    // Sets the placement to run within the two steps that follow.
    for (obj_item* item : std::vector<obj_item*>{&dish, &served, &loose}) item->alarm[obj_item::placement_alarm] = 2;
    play.step(2);

    EXPECT_EQ(served.parent, &dish);
    EXPECT_EQ(table.children(), (std::vector<obj_item*>{&dish, &loose}));
    // A player's drop would be logged; restoring a room must not be.
    EXPECT_EQ(play.count_events("other", "items_actions"), 0);
}

TEST_F(Interactions, AnItemWhoseTargetHasGoneIsPutDown) {
    obj_item& table = add_table({500, 500});
    auto& dish = add_a<test_dish>({600, 300});
    auto& food = add_food({200, 300});
    carry(food, dish.position());
    // The target vanishes while the food is still on its way, so the food has to settle on the
    // table instead.
    dish.destroy_now();
    let_land(food);
    EXPECT_EQ(table.children(), std::vector<obj_item*>{&food});
}

TEST_F(Interactions, ADeviceIsLockedFromTheDropUntilItsWorkEnds) {
    auto& device = add_device({600, 300});
    auto& fruit = add_fruit({200, 300});
    carry(fruit, device.position());
    // Locked before the fruit has arrived, so the device cannot be moved away from under it.
    EXPECT_TRUE(device.is_ignor_moving);
    let_land(fruit);
    EXPECT_EQ(fruit.alpha, 0);
    EXPECT_TRUE(device.skeleton().is_playing("start"));
    EXPECT_EQ(play.count_events("other", "obj_item_kitchen_interact + Choosy"), 1);

    ASSERT_TRUE(play.wait_until([&] { return !device.is_busy(); }));
    EXPECT_FALSE(device.is_ignor_moving);
    // The fruit is back at its starting place as soon as the device is free, but it cannot be
    // moved until it has faded in, 42 steps later.
    EXPECT_EQ(fruit.position(), (Vec2{200, 300}));
    EXPECT_TRUE(fruit.is_ignor_moving);
    play.step(42);
    EXPECT_EQ(fruit.alpha, 1);
    EXPECT_FALSE(fruit.is_ignor_moving);
}

TEST_F(Interactions, ARefusedDeviceEndsTheSearchButABusyOneDoesNot) {
    auto& front = add_device({600, 300}, -6);
    auto& back = add_device({600, 300});
    auto& fruit = add_fruit({600, 300});
    // A refusal ends the search with nothing, even though the device behind is free.
    front.debug = true;
    EXPECT_FALSE(fruit.find_device());
    // The front device still refuses, but now it is passed over for being busy, so busy has to be
    // tested before the refusal.
    front.set_busy(true);
    EXPECT_EQ(fruit.find_device(), &back);
}

TEST_F(Interactions, ADeviceWhoseInteractorHasGoneCleansItself) {
    auto& device = add_device({600, 300});
    auto& fruit = add_fruit({600, 300});
    fruit.send_to_target(device, true);
    // The fruit will never finish its part, so the device has to leave the busy state by itself or
    // it would stay locked for good.
    fruit.destroy_now();
    EXPECT_TRUE(play.wait_until([&] { return !device.is_busy(); }));
}

}  // namespace
