/*
 * Checks how an item finds its place, from bare geometry up to whole scenes. The first tests call
 * the helpers directly: crossings, nearest points, shrinking, shifting, slot rules and depth by
 * height. The scene tests then drop or load items among tables, floors and cupboards, where those
 * answers combine into a parent, a position, a scale and a depth. A lower depth is nearer the
 * viewer throughout.
 */
#include "items/depth_layers.hpp"
#include "items/item/depth_sorting.hpp"
#include "items/item_scene.hpp"
#include "items/kinds/door.hpp"
#include "items/kinds/furniture.hpp"
#include "items/placement/geometry.hpp"

namespace {

const Polygon square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

// The first ray crosses the left edge once and ends inside. The second also leaves through the
// right edge, and two crossings mean outside. The last one ends inside too, but enters through the
// corner {0, 0}, which is not counted, so the starting point of a ray matters.
TEST(PlacementGeometry, RayCastCountsOnlyProperCrossings) {
    EXPECT_TRUE(ray_cast({-500, -300}, {50, 50}, square));
    EXPECT_FALSE(ray_cast({-500, -300}, {150, 110}, square));
    EXPECT_FALSE(ray_cast({-500, -300}, {0, 50}, square)) << "touching an edge";
    EXPECT_FALSE(ray_cast({-500, -500}, {50, 50}, square)) << "through a corner";
}

// Two equal corners give an edge of length zero, which cannot be projected onto; the corner itself
// is the answer. A polygon without corners has no answer at all.
TEST(PlacementGeometry, AnEdgeWithoutLengthCountsAsItsCorner) {
    EXPECT_EQ(nearest_on_outline({130, 40}, square), (Vec2{100, 40}));
    EXPECT_EQ(nearest_on_outline({0, 0}, Polygon{{7, 9}, {7, 9}}), (Vec2{7, 9}));
    EXPECT_FALSE(nearest_on_outline({0, 0}, {}));
}

// A width of 120 in a space of 100 gives 0.833, cut to 0.83. A needed scale of 0.71 is still
// allowed, but 0.70 means that the item does not fit.
TEST(PlacementGeometry, ItemsShrinkInHundredthsAndNoFurtherThan71) {
    EXPECT_EQ(fit_scale({120, 10}, {100, 100}), 0.83);
    EXPECT_EQ(fit_scale({10, 100}, {100, 71}), 0.71);
    EXPECT_FALSE(fit_scale({10, 100}, {100, 70}));
}

// The height of 20 lets a box rise above the slot's top edge, so one whose top is at -30 moves
// down by only 10. The last box is 200 wide and cannot fit in 100; it is centred instead, its
// middle going from 30 to 50.
TEST(PlacementGeometry, BoxesAreShiftedIntoTheirSlot) {
    const SlotZone shelf{.points = square, .height = 20};
    const std::pair<Rect, Vec2> cases[] = {
        {{10, 10, 50, 50}, {0, 0}},   {{-5, 10, 35, 50}, {5, 0}},    {{70, 10, 110, 50}, {-10, 0}},
        {{10, -30, 50, 10}, {0, 10}}, {{10, 70, 50, 110}, {0, -10}}, {{-70, 10, 130, 50}, {20, 0}},
    };
    for (const auto& [box, shift] : cases) {
        EXPECT_EQ(shift_into_slot(box, {30, 50}, shelf), shift) << box.left << " " << box.top;
    }
}

// The grid's outer index runs along x. The polygon's edges count as endless lines: the edge at y 0
// passes through the box from -5 to 5 although that box lies far to the right, while no edge line
// runs between 20 and 30.
TEST(PlacementGeometry, GridsAndEndlessLines) {
    const Polygon triangle{{0, 0}, {25, 0}, {0, 20}};
    const std::vector<std::vector<bool>> cells{{true, true}, {true, false}, {false, false}};
    EXPECT_EQ(make_grid_for_polygon(triangle).cells, cells);
    EXPECT_TRUE(check_intersection({500, -5, 510, 5}, square));
    EXPECT_FALSE(check_intersection({500, 20, 510, 30}, square));
}

// Several tag rules for one slot add up, so slot 0 takes tv and food. A tag that begins with only_
// must be matched by a whitelist, and other fitting tags do not make up for it. Name rules outrank
// tags, and the later one decides: slot 3 takes cup despite its toy tag and refuses sofa despite
// tv.
TEST(SlotRules, DecideByTagsAndThenByName) {
    const SlotRules rules{
        .by_tags = {{0, true, {"tv"}}, {0, true, {"food"}}, {1, false, {"tv"}}, {3, true, {"tv"}}},
        .by_names = {{3, true, {"sofa"}}, {3, true, {"cup"}}},
    };
    const struct {
        int slot;
        std::vector<std::string> tags;
        std::string path;
        bool passes;
    } cases[] = {
        {0, {"food"}, "", true},       {0, {"toy"}, "", false},
        {0, {"only_tv"}, "", true},    {0, {"only_bath", "food"}, "", false},
        {1, {"toy"}, "", true},        {1, {"tv"}, "", false},
        {1, {"only_bath"}, "", false}, {2, {"only_tv"}, "", true},
        {3, {"toy"}, "cup", true},     {3, {"tv"}, "sofa", false},
    };
    // The message prints the first tag, so a case needs at least one.
    for (const auto& c : cases) EXPECT_EQ(rules.check_tags(c.slot, c.tags, c.path), c.passes) << c.slot << c.tags[0];
    // Without any rules an only_ tag is refused, although slot 2 above, which merely has no rule
    // of its own, accepts one.
    EXPECT_FALSE(SlotRules().check_tags(0, {"only_tv"}, ""));
}

TEST(DepthLayers, RepeatWithEveryStorey) {
    for (const auto& [y, depth] : {std::pair{287.5, -400}, {687.5, 0}, {-912.5, -800}, {-212.5, -700}}) {
        EXPECT_EQ(get_depth_by_pos(y), depth) << y;
    }
    EXPECT_EQ(calculate_sub_depth(287.5, 2), -25);
}

using Shipping = ItemScene;

// Dropped at {595, 280}, the cube would stick out to x 615. The slot ends at 600, so it goes to x
// 580, and its contact point settles on the slot's top edge at 440, which puts its position at
// 420.
TEST_F(Shipping, ADroppedItemFliesOntoTheNearestSlotAndIsSavedThere) {
    obj_item& table = add_table({500, 500});
    obj_item& cube = add_cube({300, 200});
    carry(cube, {595, 280});
    play.step(14);
    EXPECT_TRUE(cube.is_move_by_curve);
    play.step();

    EXPECT_EQ(cube.position(), (Vec2{580, 420}));
    EXPECT_EQ(table.items_in_slot(0), std::vector{&cube});
    // The saved point is relative to the room: 580 - 512 = 68 and 420 - 287.5 = 132.5.
    EXPECT_EQ(read_point(saved_entry(cube), "x", "y"), (Vec2{68, 132.5}));
    EXPECT_EQ(play.count_events("other", "drag_done"), 1);
}

TEST_F(Shipping, TheFrontMostSlotThatTakesTheItemWinsAndCarriesItAlone) {
    obj_item& front = add_table({500, 500}, {{"depth", -7}});
    obj_item& back = add_table({500, 500});
    // This table is in front of the other two but takes only tv, so the search has to go past it.
    add_table({500, 500}, json(R"({"depth": -9, "items_tags": [{"slot": "0", "type": "whitelist", "tags": ["tv"]}]})"));
    obj_item& cube = add_cube({500, 430});
    cube.place_at_load();
    EXPECT_EQ(cube.parent, &front);

    front.md = true;
    cube.place_at_load();
    EXPECT_EQ(cube.parent, &back);
    // Moving to another holder must also take the cube off the first one's list, or two tables
    // would carry it.
    EXPECT_TRUE(front.children().empty());
}

// Loading leaves furniture without a floor where it is, while positionate_v2 also accepts a table.
// Once the stool stands on the table, the table may not go onto the stool, since each would then
// carry the other.
TEST_F(Shipping, WithNoSlotAnItemStaysAndFurnitureLoadsOntoFloorsOnly) {
    obj_item& table = add_table({500, 500});
    obj_item& stool = add_table({500, 450});
    stool.place_at_load();
    EXPECT_FALSE(stool.parent);
    EXPECT_EQ(stool.position(), (Vec2{500, 450}));

    positionate_v2(stool);
    ASSERT_EQ(stool.parent, &table);
    let_land(stool);
    positionate_v2(table);
    EXPECT_FALSE(table.parent) << "nothing may stand on what it carries";
}

TEST_F(Shipping, AHolderTakesOnlyItemsThatListIt) {
    obj_item& tray = add_table({500, 500}, {{"object_name_to_spawn", "obj_item_object_holders"}});
    obj_item& cube = add_cube({500, 450}, {{"object_name_to_spawn", "obj_item_interact_test"}});
    EXPECT_FALSE(find_placement(cube));
    cube.objects_allowed_for_holders = {Kind::of<obj_item_object_holders>()};
    cube.place_at_load();
    EXPECT_EQ(cube.parent, &tray);
}

// The skeleton is 120 high and the slot gives 20 of its own plus a height of 80, so 100 / 120 is
// cut to 0.83. The second placement has to measure the full size again, and the minus sign of the
// mirrored item must survive.
TEST_F(Shipping, PlacingASkeletonAgainDoesNotShrinkItAgain) {
    add_table({500, 500}, {{"items_slots", List{zone({-100, -60, 100, -40}, {{"height", 80}})}}});
    obj_item& item = add_cube({500, 430}, {{"obj_direction", -1}});
    item.anim_bbox_data = Rect{-20, -100, 20, 20};
    item.place_at_load();
    item.place_at_load();
    EXPECT_EQ(item.scale, (Vec2{-0.83, 0.83}));
}

TEST_F(Shipping, FurnitureOnAFloorGivesEachLayerItsBandAndKeepsItsDoorInFront) {
    add_table({500, 600}, {{"object_name_to_spawn", "obj_item_floor"}, {"layer_name", "hardcode"}, {"depth", -2}});
    obj_item& cupboard = add(cupboard_path, {500, 470});
    cupboard.place_at_load();
    EXPECT_DOUBLE_EQ(cupboard.depth, -200 - 662.5 * 10);

    obj_item& older = add_cube({480, 375});
    obj_item& newer = add_cube({520, 375});
    obj_item& decor = add_cube({500, 377}, {{"layer_name", "static_decor_item"}});
    // The order of placing counts: the newer cube comes 2 in front of the older one, and both stay
    // in front of the decor, which has a band of its own.
    for (obj_item* item : {&older, &newer, &decor}) item->place_at_load();
    EXPECT_EQ(decor.depth - cupboard.depth, -3);
    EXPECT_EQ(older.depth - cupboard.depth, -33);
    EXPECT_EQ(newer.depth - cupboard.depth, -35);
    EXPECT_LT(cupboard.list_doors[0]->depth, newer.depth);
}

// The two pieces touch the floor at y 560 and 510, and the cube starts behind both at 470.
// Stepping in front of the nearer obstacle alone could leave it behind the other, so it ends at
// 570.5, past the larger value.
TEST_F(Shipping, WhatFallsBehindTwoPiecesOfFurnitureComesOutBeforeBoth) {
    add_table({500, 600}, {{"object_name_to_spawn", "obj_item_floor"},
                           {"layer_name", "hardcode"},
                           {"items_slots", List{zone({-300, -200, 300, 0})}}});
    for (const double y : {520, 470}) {
        add_table({500, y}, json(R"({"items_slots": [], "furniture_collision_point": {"_y": 40}})")).place_at_load();
    }
    obj_item& cube = add_cube({500, 450});
    positionate_v2(cube);
    let_land(cube);
    EXPECT_EQ(cube.contact_point(), (Vec2{500, 570.5}));
}

TEST_F(Shipping, TheSpareSortersGoByFeet) {
    obj_item& table = add_table({500, 487.5});
    obj_item& cube = add_cube({500, 417.5});
    dp_sort(cube);
    EXPECT_NEAR(cube.depth, -1600, 1e-6);
    // The second sorter's result is measured from the table's depth, so the cube has to be placed
    // on the table first.
    cube.place_at_load();
    dp_sort_2(cube);
    EXPECT_NEAR(cube.depth, table.depth - 600 + 0.04 - 0.55, 1e-6);
}

}  // namespace
