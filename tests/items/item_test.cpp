/*
 * Checks the life of a single item: spawning, being held and dropped, its doors, and how it is
 * drawn. Each group of tests has its own fixture on top of the empty item scene, and the drawing
 * tests extend the door fixture with real pixels switched on. Gestures are fed in step by step, so
 * many expectations depend on the exact number of steps. Results are read from the item, from the
 * room's saved list, from logged messages and counted sounds, or from single pixels.
 */
#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sounds.hpp"
#include "items/item/item_list.hpp"
#include "items/item_scene.hpp"
#include "items/kinds/door.hpp"
#include "items/kinds/shadow.hpp"

namespace {

using Spawning = ItemScene;

TEST_F(Spawning, BrokenPrefabsAreLoggedAndSkipped) {
    storage().write("prefabs/torn.json", "{\"sprite\":");
    // This prefab is sound in itself; only the override in the last case spoils it, by naming a
    // kind that is not an item.
    const std::string sound = write_prefab({});
    const struct {
        std::string path;
        Record overrides;
        const char* complaint;
    } cases[] = {
        {"prefabs/nowhere.json", {}, "Error: No file"},
        {"prefabs/torn.json", {}, "Error: empty data"},
        {write_prefab({{"object_name_to_spawn", "obj_nothing"}}), {}, "Error: Wrong obj_to_spawn"},
        {sound, {{"object_name_to_spawn", "obj_screen_locker"}}, "Error: Wrong obj_to_spawn"},
    };
    const int population = each<Instance>().count();
    for (const auto& c : cases) {
        // Clears the log, so that a complaint can only come from the case at hand.
        play.forget();
        EXPECT_FALSE(World_SpawnItem({}, {{"item_path", c.path}, {"_overrided_data", c.overrides}}));
        EXPECT_TRUE(play.has_logged(c.complaint)) << c.path;
    }
    // A refused spawn must not leave a half-made instance behind.
    EXPECT_EQ(each<Instance>().count(), population);
}

// Feeds wrong types and wild numbers through the overrides. The index -900000000000 does not fit
// in 32 bits, while 2000000000 does but lies far beyond any slot in the list. Placing a cube at
// the same spot and working the door makes the placement and door code read these values too.
TEST_F(Spawning, IllTypedKeysDoNoHarm) {
    obj_item& item =
        add(cupboard_path, {500, 400}, json(R"({"sprite": "painting/lost.png", "depth": "infinity", "tags": 3,
        "items_slots": [7, {"x1": "infinity", "index": 2000000000, "is_deep": true}, {}], "furniture_collision_point": [],
        "doors": [{"index": -900000000000, "slots": "all"}], "shadows": [null], "paint_info": 1})"));
    add_cube({500, 400}).place_at_load();
    item.list_doors[0]->change_state();
    play.step(3);
    EXPECT_NE(item.image(), spr_gear()) << "the prefab's own picture stands in";
    EXPECT_FALSE(item.overrided_data.has("sprite"));
    EXPECT_FALSE(item.list_doors[0]->busy);
}

// Running init twice must give the same item as running it once. The x of 12 is mirrored to -12,
// and a second run that mirrored the result again would bring it back to 12.
TEST_F(Spawning, InitCanRunAgainOnAMirroredItem) {
    const Record overrides = json(R"({"obj_direction": -1, "furniture_collision_point": {"_x": 12, "_y": 5}})");
    obj_item& item = add(cupboard_path, {500, 400}, overrides);
    item.init();
    play.step();
    EXPECT_EQ(item.furniture_collision_point(), (Vec2{-12, 5}));
    // The caller's record has gained a sposx it was not written with, so the item shares it. The
    // mirrored point must therefore not be written back there, or the next init would start from
    // -12.
    EXPECT_EQ(overrides.record("furniture_collision_point").number("_x"), 12);
    EXPECT_EQ(overrides.number("sposx"), 500);
    // One shadow and one door: the second run may not add another set.
    EXPECT_EQ(each<obj_item_shadow>().count(), 1);
    ASSERT_EQ(each<obj_item_door>().count(), 1);
    EXPECT_EQ(item.list_doors[0]->x, 500 - 56);
}

// The maker's contact point is {500, 450}, inside the table's slot. The product lands 5 below it,
// at {500, 455}, which is still inside, and so it joins the same slot after its maker.
TEST_F(Spawning, AnItemsProductHopsIntoItsSlotAndIsListedOnce) {
    obj_item& table = add_table({500, 500});
    obj_item& maker = add_cube({500, 430});
    maker.place_at_load();
    obj_item& made = *ItemSpawnItem(maker, write_prefab({}));
    let_land(made);
    EXPECT_EQ(made.position(), maker.contact_point() + (Vec2{0, 5}));
    EXPECT_EQ(table.items_in_slot(0), (std::vector{&maker, &made}));
    EXPECT_EQ(made.chanel_y, move_channel::glide);
    // Table, maker and product make three; a product entered both on spawning and on landing would
    // make four.
    EXPECT_EQ(room->saved().size(), 3);
}

// Both ways of going end an item, but only destruction may change the saved list. If the end of a
// room also removed entries, leaving a room would empty its file.
TEST_F(Spawning, ADestroyedItemLeavesTheFileButARoomsEndDoesNot) {
    obj_item& cupboard = add(cupboard_path, {500, 400});
    obj_item& cube = add_cube({500, 305});
    cube.place_at_load();
    cupboard.destroy = true;
    play.step();
    EXPECT_EQ(room->saved().size(), 1);
    EXPECT_TRUE(cube.is_alive());
    // The doors and the shadow belong to the cupboard and must go with it, while the cube is an
    // item in its own right and stays.
    EXPECT_FALSE(the<obj_item_door>() || the<obj_item_shadow>());

    cube.on_room_end();
    EXPECT_EQ(room->saved().size(), 1);
}

TEST_F(Spawning, AHoldersListKeepsItsOrderThroughLeavingAndComingBack) {
    std::vector<obj_item*> cubes;
    for (int i = 0; i < 6; ++i) cubes.push_back(&add_cube({100.0 + 50 * i, 300}));
    ItemList list;
    for (obj_item* cube : cubes) EXPECT_TRUE(list.add(*cube));
    // A second add of a listed item is refused and reported by the result.
    EXPECT_FALSE(list.add(*cubes[0]));
    const auto listed = [&] { return still_alive(list.refs()); };

    list.erase(*cubes[1]);
    EXPECT_EQ(listed(), (std::vector{cubes[0], cubes[2], cubes[3], cubes[4], cubes[5]}));
    // Most leave, and the list closes up round those that stay.
    for (const int gone : {0, 3, 4}) list.erase(*cubes[gone]);
    EXPECT_EQ(listed(), (std::vector{cubes[2], cubes[5]}));
    EXPECT_FALSE(list.contains(cubes[3]));
    // An item that comes back goes to the end and does not regain its old place: 2, 5 becomes 2,
    // 5, 3, and then 5, 3 once 2 has left.
    EXPECT_TRUE(list.add(*cubes[3]));
    list.erase(*cubes[2]);
    EXPECT_EQ(listed(), (std::vector{cubes[5], cubes[3]}));
    // Lookup has to agree with the order after the list has closed up and items have moved within
    // it.
    EXPECT_TRUE(list.contains(cubes[5]) && list.contains(cubes[3]) && !list.contains(cubes[2]));
}

class Gestures : public ItemScene {
protected:
    obj_item& cube = add_cube({300, 300});

    int pick_up_sounds() const { return play.count_sounds(snd_menu_switch_between_game_screens); }
};

// The press and the move take one step each, so three more make five and the next is the sixth.
// The finger strays 14 here, which is still little enough for a lift.
TEST_F(Gestures, TheSixthStepOfAHoldLiftsTheItemAtFullSize) {
    cube.scale = both(0.8);
    play.press({300, 300});
    play.move({314, 300});
    play.step(3);
    EXPECT_FALSE(drag_id());
    play.step();
    EXPECT_EQ(drag_id(), &cube);
    // A held item rides 40 above the finger, so the finger at {314, 300} puts it at {314, 260}.
    // This is why carry aims 40 below the point it wants.
    EXPECT_EQ(cube.position(), (Vec2{314, 260}));
    EXPECT_EQ(cube.depth, -15900);
    EXPECT_EQ(cube.scale, both(1));
    EXPECT_EQ(pick_up_sounds(), 1);
    play.release();
    EXPECT_FALSE(drag_id());
    EXPECT_FALSE(play.has_logged("tap"));
}

// The second finger's hold completes while the first still holds the cube. The cube is then let go
// as in an ordinary drop, and flies to the table, the one slot in the scene.
TEST_F(Gestures, OnlyOneItemIsEverHeld) {
    obj_item& table = add_table({500, 500});
    obj_item& other = add_cube({700, 300});
    play.hold(cube.position());
    play.press(other.position(), 1);
    play.step(5);
    EXPECT_EQ(drag_id(), &other);
    EXPECT_FALSE(cube.md);
    EXPECT_EQ(cube.parent, &table);
}

TEST_F(Gestures, TheTutorialKeepsAHeldItemInView) {
    set_tutorial_stage(Tutorial::fish);
    carry(cube, {5, 200});
    // Let go at x 5, the cube is kept at 100 during this stage; the fixture's own stage is past
    // the tutorial.
    EXPECT_EQ(cube.x, 100);
}

class Doors : public ItemScene {
protected:
    using ItemScene::ItemScene;

    // Expects a door at rest. The check for busy comes first because a tap that missed would
    // otherwise satisfy the wait at once.
    void swing(obj_item_door& door) {
        play.tap(door);
        ASSERT_TRUE(door.busy);
        ASSERT_TRUE(play.wait_until([&] { return !door.busy; }));
    }
};

// Follows a plate with food on it into a cupboard and out again. The hidden mark has to reach what
// the plate carries as well, not just the plate.
TEST_F(Doors, WhatIsPutAwayStaysHiddenUntilItIsCarriedOut) {
    obj_item& cupboard = add(cupboard_path, {500, 400});
    obj_item_door& door = *cupboard.list_doors[0];
    obj_item& plate = add_cube({200, 200});
    obj_item& food = add_cube({200, 100});
    food.parent = plate;
    food.on_item_add();
    play.step();

    play.tap(door);
    // This tap falls within the swing and is ignored; otherwise the door would end up shut.
    play.tap(door);
    ASSERT_TRUE(play.wait_until([&] { return !door.busy; }));
    EXPECT_FALSE(door.closed);
    EXPECT_EQ(play.count_sounds(snd_items_furniture_open), 1);

    carry(plate, {490, 428});
    let_land(plate);
    EXPECT_EQ(plate.parent_slot, 1);
    EXPECT_TRUE(saved_overrides(plate).flag("hiden") && saved_overrides(food).flag("hiden"));

    door.set_state(true);
    EXPECT_TRUE(food.is_busy());
    // Two copies load at the same point, and only the saved mark differs: it sends one to slot 1
    // inside, the other to slot 0. Each is removed at once so that it cannot affect the next.
    for (const bool is_hidden : {true, false}) {
        obj_item& loaded = add(plate.data.path(), plate.position(), {{"hiden", is_hidden}});
        loaded.place_at_load();
        EXPECT_EQ(loaded.parent_slot, is_hidden ? 1 : 0);
        loaded.destroy_now();
    }

    swing(door);
    carry(plate, {500, 250});
    let_land(plate);
    // The default is true here, so a missing key fails the test: the mark has to be saved as
    // false.
    EXPECT_FALSE(saved_overrides(plate).flag("hiden", true) || saved_overrides(food).flag("hiden", true));
}

// The two cupboards stand 140 apart and the second is mirrored, so their doors open towards each
// other. The half-open pose is frame 5 of the closing animation, and the door still counts as open
// while it rests there.
TEST_F(Doors, OneThatFacesAnotherRestsHalfOpen) {
    obj_item_door& door = *add(cupboard_path, {400, 400}).list_doors[0];
    add(cupboard_path, {540, 400}, {{"obj_direction", -1}});
    play.step();
    swing(door);
    play.step(30);
    EXPECT_FALSE(door.closed);
    EXPECT_TRUE(door.skeleton().is_playing("close"));
    EXPECT_EQ(door.skeleton().frame(), 5);

    door.change_state();
    play.step(30);
    EXPECT_TRUE(door.skeleton().is_playing("idle_close"));
}

// Drawers exclude each other, so opening the first shuts the third with a single closing sound.
// Leaves are linked by a shared slot: the first two both cover slot 0 and open together, while the
// one on slot 2 stays shut.
TEST_F(Doors, ADrawerShutsTheOthersAndLeavesOverOneSlotSwingTogether) {
    const auto drawers = still_alive(add(dresser_path, {500, 400}).list_doors);
    play.step();
    swing(*drawers[2]);
    swing(*drawers[0]);
    EXPECT_TRUE(drawers[2]->closed);
    EXPECT_EQ(play.count_sounds(snd_items_furniture_close), 1);

    const auto leaves = still_alive(
        add_table({200, 200}, json(R"({"doors": [{"slots": [0]}, {"slots": [0, 1]}, {"slots": [2]}]})")).list_doors);
    leaves[0]->change_state();
    EXPECT_FALSE(leaves[1]->closed);
    EXPECT_TRUE(leaves[2]->closed);
}

class ItemLooks : public Doors {
protected:
    ItemLooks() : Doors({.pixels = true}) {}

    static Image square_of(Color color) {
        const Surface surface({40, 40});
        {
            // The inner scope ends the drawing into the surface before the image is taken from it.
            const DrawInto into(surface);
            draw_clear(color);
        }
        return surface.to_image({20, 20});
    }
};

// Mirroring turns the offset of 150 into x 350 and the slot into x 300 to 400, y 380 to 420. The
// cube's contact point at {350, 400} falls in that slot, so the lime square shows there only while
// the drawer is open.
TEST_F(ItemLooks, AnOffCentreDrawerOfAMirroredItemShowsItsContentsWhileOpen) {
    Record overrides = json(R"({"obj_direction": -1, "items_tags": [], "doors": [{"offset": [150, 0], "slots": [0],
        "sprite": "sprites/items/anim/doors/drawer_wide.json", "is_drawer": true}]})");
    overrides.set("items_slots", List{zone({100, -20, 200, 20}, {{"is_deep", true}})});
    obj_item_door& drawer = *add(dresser_path, {500, 400}, overrides).list_doors[0];
    play.step();
    swing(drawer);
    obj_item& cube = add_cube({350, 380});
    cube.set_image(square_of(colors::lime));
    cube.place_at_load();
    play.step();
    EXPECT_EQ(play.pixel({350, 390}), colors::lime);
    EXPECT_NE(play.pixel({350, 375}), colors::lime) << "cut off at the drawer's edge";

    drawer.change_state();
    play.step(30);
    EXPECT_NE(play.pixel({350, 390}), colors::lime);
}

TEST_F(ItemLooks, FoodTurnsRedOverTheTrashCan) {
    const Vec2 opening = add("prefabs/interacts/devices/item_trash_can.json", {700, 400}).item_box().centre();
    obj_item& food =
        add_cube({300, 300}, json(R"({"object_name_to_spawn": "obj_item_interact_test", "tags": ["food"]})"));
    food.set_image(square_of(colors::white));
    play.hold(food.position());
    EXPECT_EQ(play.pixel(food.position()), colors::white);
    // The finger goes 40 below the opening because the held food rides that far above it.
    play.slide(opening + Vec2{0, 40});
    EXPECT_EQ(play.pixel(food.position()), colors::red);
}

// The outline is measured at full size first, so the second measurement at 0.8 shows whether the
// item's scale leaks into it.
TEST_F(ItemLooks, ASkeletonsOutlineIsMadeAtFullSizeWhateverItsScale) {
    obj_item& juicer =
        add("prefabs/furniture/home_appliances/item_juicer_01.json", {500, 300}, {}, Kind::of<obj_item>());
    const Rect full = juicer.create_outline_spr().bounds();
    EXPECT_GT(full.height(), juicer.anim_bbox_data->height() * 0.9);
    juicer.scale = both(0.8);
    EXPECT_EQ(juicer.create_outline_spr().bounds(), full);
}

}  // namespace
