/*
 * Checks the furniture of the shipped house without running the game. Each suite is gathered from
 * the rooms of the house file and placed at play coordinates, then seats_under works out which
 * slot would take each item. expect_settled builds on that to show that loading would leave the
 * items where they are. The remaining tests ask whether the suites hold what wishes, food, the
 * catalogue and the tutorial need, and whether the house file agrees with the room files.
 */
#include <gmock/gmock.h>

#include "content/furnishing.hpp"
#include "engine/core/text.hpp"

namespace {

using Items = std::vector<Furnishing>;

constexpr double segment_width = 720;
constexpr double hall_width = 1440;

/// The rooms whose files end in that number, where they stand in play.
Items suite(const std::string& number, const std::string& only_room = "") {
    Items items;
    for (const Record& room : records_in(shipped_record("houses/test_house_0.json").list("rooms"))) {
        // An empty only_room matches each room of the suite, while "bed" with "11" wants a path
        // that ends in "bed_f011.json".
        if (!room.text("_path").ends_with(only_room + "_f0" + number + ".json")) continue;
        // Rooms left of 512 move right by a hall's width and the others move left by it: an _x of
        // 100 becomes 1540, and 600 becomes -840.
        const double centre = room.number("_x") + (room.number("_x") < 512 ? hall_width : -hall_width);
        std::ranges::copy(furnishings_in("default/" + room.text("_path"), centre), std::back_inserter(items));
    }
    return items;
}

// Works on its own copy, so the caller's items stay whole and the result holds no pointers into
// them.
Items of_kind(Items items, const std::string& kind) {
    std::erase_if(items, [&](const Furnishing& item) { return item.kind() != kind; });
    return items;
}

std::string describe(const Furnishing& item) {
    return item.path() + " at " + number_text(item.at.x) + ", " + number_text(item.at.y);
}

// Points into the list that was searched, so it is good only as long as that list lives and is not
// changed.
struct Seat {
    const Furnishing* holder;
    int slot;
};

/// The slots that could take the item where it stands when its room loads.
std::vector<Seat> seats_under(const Furnishing& item, const Items& items) {
    std::vector<Seat> seats;
    for (const Furnishing& holder : items) {
        // Furniture can only be held by scenery, while other items may sit in either. An item is
        // told from its twins by address, not by value.
        if (&holder == &item || (item.is_furniture() && !holder.is_scenery())) continue;
        for (int slot = 0; slot < holder.slot_count(); ++slot) {
            // The foot must lie in the slot's zone, the slot must admit the item, and the door
            // must agree with it: a hidden item belongs behind a door, a visible one in an open
            // slot.
            if (polygon_contains(holder.zone(slot), item.foot()) && holder.admits(slot, item) &&
                holder.has_door_over(slot) == item.data.flag("hiden")) {
                seats.push_back({&holder, slot});
            }
        }
    }
    // Furniture stands in front of the floor, and the front-most slot wins.
    const auto is_scenery = [](const Seat& seat) { return seat.holder->is_scenery(); };
    // Scenery seats are dropped only when some other holder was found; an item that has just the
    // floor or a wall keeps it.
    if (!std::ranges::all_of(seats, is_scenery)) std::erase_if(seats, is_scenery);
    return seats;
}

/// Furniture shrinks what is too big, pushes in what sticks out, centres what is wider than the slot, and sinks
/// what lies in a drawer.
void expect_left_alone(const Furnishing& item, const Seat& seat) {
    const Record zone = seat.holder->data.list("items_slots")[seat.slot].record();
    const Rect space = Rect::around(seat.holder->zone(seat.slot));
    const Rect box = item.box();
    // Scale 1 asks whether the item fits at full size, so it would not be shrunk.
    EXPECT_TRUE(seat.holder->has_room(seat.slot, item, 1));
    EXPECT_FALSE(zone.flag("is_deep"));
    if (box.width() > space.width()) {
        // The centre is compared exactly, as an item even slightly off it would be shifted on
        // loading.
        EXPECT_EQ(item.foot().x, space.centre().x);
    } else {
        EXPECT_TRUE(box.left >= space.left && box.right <= space.right);
    }
    // A slot without a height has no limit above it. With a height of 100 and a zone top at 400,
    // the item's box may reach up to 300, as y grows downwards.
    const double headroom = zone.number("height", -1);
    EXPECT_TRUE(headroom < 0 || (box.top >= space.top - headroom && box.bottom <= space.bottom));
}

/// A coloured plate needs no slot when it stands on the middle of another.
bool is_stacked(const Furnishing& item, const Items& items) {
    const std::string plate = "obj_interact_test_plate";
    // The upper plate's foot must be exactly at the lower plate's position; merely overlapping
    // does not count.
    const auto carries_it = [&](const Furnishing& below) { return below.at == item.foot(); };
    return item.kind() == plate && std::ranges::any_of(of_kind(items, plate), carries_it);
}

void expect_settled(const Items& items) {
    for (const Furnishing& item : items) {
        SCOPED_TRACE(describe(item));
        const std::string sprite = item.data.text("sprite");
        const std::string skin = item.data.text("animation_skin", "default");
        // A picture has no skins, but a skeleton must know the skin that the item names, or
        // "default" when it names none.
        EXPECT_TRUE(sprite.ends_with(".png") || shipped_rig(sprite).skin_index(skin) != Rig::none) << skin;
        // No whitelist takes what has no tags, so it stays wherever it is.
        if (item.data.list("tags").empty() || is_stacked(item, items)) continue;

        const std::vector<Seat> seats = seats_under(item, items);
        // No seat means that nothing holds the item where it stands, and two would leave the
        // holder open. A failure here leaves this function, so later items go unchecked.
        ASSERT_EQ(seats.size(), 1u);
        if (!seats[0].holder->is_scenery()) expect_left_alone(item, seats[0]);
    }
}

class ShippedSuite : public testing::TestWithParam<std::string> {
protected:
    // Gathered anew for each test. GoogleTest sets the parameter before it constructs the fixture,
    // so GetParam works in this initialiser.
    const Items items = suite(GetParam());
};

// Gives six suites, 11, 12, 21, 22, 31 and 32. The first digit is the storey and the second tells
// which of the two ends the suite lies at.
INSTANTIATE_TEST_SUITE_P(All, ShippedSuite, testing::ValuesIn(spelled_out("{1..3}{1,2}")),
                         [](const auto& number) { return "f0" + number.param; });

TEST_P(ShippedSuite, IsWalledAndFlooredFromEndToEnd) {
    const double left_end = GetParam().ends_with('1') ? -4528 : -208;
    std::vector<double> expected;
    // Eight segments side by side, each known by its centre. From -4528 the centres run from -4168
    // to 872, and from -208 they run from 152 to 5192.
    for (int segment = 0; segment < 8; ++segment) expected.push_back(left_end + (segment + 0.5) * segment_width);
    for (const char* kind : {"obj_item_wall", "obj_item_floor"}) {
        std::vector<double> centres;
        for (const Furnishing& segment : of_kind(items, kind)) centres.push_back(segment.at.x);
        // The match takes any order but counts repeats, so a gap and a doubled segment both fail.
        EXPECT_THAT(centres, testing::UnorderedElementsAreArray(expected)) << kind;
    }
}

TEST_P(ShippedSuite, LoadsWithoutMovingAnything) {
    expect_settled(items);
}

TEST_P(ShippedSuite, HasWhatEveryWishNeeds) {
    // The space that ends the first literal keeps its last pattern apart from the next one once
    // the literals are joined.
    for (const std::string& kind :
         spelled_out("item_{flowerpot,shtore,furniture_moika,table,trash_can,plate} interact_test_{toaster,plate} "
                     "item_kitchen_{glass,cup,tetra_pack,teapot_mini,watering_can} item_interact_{pan,slicer,knife}")) {
        EXPECT_FALSE(of_kind(items, "obj_" + kind).empty()) << kind;
    }
    for (const std::string& kind :
         spelled_out("wish_list fridge stove interact_{bread_pack,eggs_pack,fish_food,aquarium_test_futniture}")) {
        // These must be there exactly once; the kinds above may repeat.
        EXPECT_EQ(of_kind(items, "obj_item_" + kind).size(), 1u) << kind;
    }
    for (const std::string& kind : spelled_out("obj_item_{bed,bed_blanket,bed_coach,shtore}")) {
        // Gathers the suite again with only its bedroom, since the kinds could otherwise be found
        // in another room.
        EXPECT_FALSE(of_kind(suite(GetParam(), "bed"), kind).empty()) << kind << " in the bedroom";
    }

    const std::string skins = shipped_bytes("default/all_skins.json");
    EXPECT_TRUE(std::ranges::any_of(items, [&](const Furnishing& item) {
        // To be paintable an item must name a paint item and also have its path in the skins file.
        // The path is looked for in the raw text, so it has to be spelled there in the same way.
        return !item.data.record("paint_info").text("item").empty() && contains(skins, item.path());
    }));
    const auto is_seat = [](const Furnishing& item) { return item.has_tag("seating_item"); };
    EXPECT_TRUE(std::ranges::any_of(items, is_seat));
    for (const Furnishing& item : items) {
        // The zone is read only for seating items, as others may have no slot 0. Its first corner
        // must lie below 480 on the screen, which means a greater y.
        EXPECT_TRUE(!is_seat(item) || item.zone(0)[0].y > 480) << describe(item) << " seats a guest on the floor line";
    }
}

TEST_P(ShippedSuite, RestocksEachFoodOnceAndInsideTheFridge) {
    std::vector<std::string> restocked;
    for (const Furnishing& item : items) {
        // Food comes only from spawners, so none may lie in the rooms itself.
        EXPECT_FALSE(item.has_tag("food")) << describe(item);
        if (!item.kind().starts_with("obj_item_object_spawner")) continue;

        SCOPED_TRACE(describe(item));
        Furnishing food = Furnishing::of(item.data.record("spawn_data").text("prefab_to_spawn"));
        // Puts the food's foot on the spawner's foot. With a foot 30 below its origin and the
        // spawner's foot at y 500, the food goes to 470. This relies on a new furnishing standing
        // at zero.
        food.at = item.foot() - food.foot();
        // The spawner decides the slot, and the food is then measured against that same slot.
        // Having no seat makes `at` throw.
        const Seat seat = seats_under(item, items).at(0);
        EXPECT_EQ(seat.holder->kind(), "obj_item_fridge");
        expect_left_alone(food, seat);
        restocked.push_back(food.path());
    }
    // Repeats count here, so a second spawner for the same food fails as well.
    EXPECT_THAT(restocked, testing::UnorderedElementsAreArray(spelled_out(
                               "prefabs/interacts/food/item_{apple,orange,pear,sausage,chicken_raw}.json")));
}

TEST_P(ShippedSuite, HasAnOpenSlotForEveryCatalogueItem) {
    // The smallest scale at which an item still counts as fitting; anything that needs to shrink
    // further has no room.
    constexpr double least_scale = 0.71;
    for (const Record& entry : records_in(shipped_record("default/planshet_data.json").list("data"))) {
        const Furnishing item = Furnishing::of(entry.text("_path"));
        const auto takes_it = [&](const Furnishing& holder) {
            for (int slot = 0; slot < holder.slot_count(); ++slot) {
                const bool is_open = !holder.has_door_over(slot);
                if (is_open && holder.admits(slot, item) && holder.has_room(slot, item, least_scale)) return true;
            }
            return false;
        };
        // One open slot anywhere in the suite is enough, and what already stands there is not
        // considered.
        EXPECT_TRUE(std::ranges::any_of(items, takes_it)) << item.path();
    }
}

TEST(ShippedHouse, PutsEveryRoomOnItsStoreyAtItsWidth) {
    std::vector<std::string> paths;
    for (const Record& room : records_in(shipped_record("houses/test_house_0.json").list("rooms"))) {
        const std::string path = paths.emplace_back("default/" + room.text("_path"));
        // The digit after "_f0" counts from 1: a path with "_f021" gives storey 1, whose _y must
        // be 287.5 - 800 = -512.5.
        const int storey = path[path.find("_f0") + 3] - '1';
        EXPECT_EQ(room.number("_y"), 287.5 - 800 * storey) << path;
        EXPECT_EQ(room.integer("_width"), shipped_record(path).integer("width")) << path;
        EXPECT_NO_THROW(shipped_picture(shipped_record(path).text("sprite"))) << path;
    }
    // Works both ways: each room file is used by the house exactly once, and the house names no
    // room beyond those files.
    EXPECT_THAT(paths, testing::UnorderedElementsAreArray(shipped_under("default/rooms")));
}

TEST(ShippedDebugRoom, LoadsWithoutMovingAnything) {
    expect_settled(furnishings_in("rooms/debug/room_room_test_quests.json", 512));
}

TEST(ShippedTutorialSuite, KeepsEachLessonInViewOnEveryScreen) {
    const Items items = suite("11");
    // The child cannot scroll, and what is dragged stays 100 inside the view.
    const std::tuple<const char*, double, double> views[] = {
        {"obj_item_interact_{fish_food,aquarium_test_futniture}", 100, 924},
        {"obj_item_wish_list", -880, 140},
        {"obj_item_{fridge,stove,interact_eggs_pack,interact_pan}", -2450, -1640},
    };
    for (const auto& [kinds, left, right] : views) {
        for (const std::string& kind : spelled_out(kinds)) {
            // Only the first item of each kind is looked at, and both bounds are allowed.
            EXPECT_THAT(of_kind(items, kind).at(0).at.x, testing::AllOf(testing::Ge(left), testing::Le(right))) << kind;
        }
    }

    // The seats point into `items`, not into the temporary list from of_kind, so they outlive this
    // call.
    const auto seat_of = [&](const char* kind) { return seats_under(of_kind(items, kind).at(0), items).at(0); };
    const Seat eggs = seat_of("obj_item_interact_eggs_pack");
    // The eggs must be in a slot that the second door of their holder covers.
    EXPECT_TRUE(lists(eggs.holder->data.list("doors")[1].record().list("slots"), eggs.slot));
    EXPECT_EQ(seat_of("obj_item_interact_pan").holder->kind(), "obj_item_stove");
    // The fish food has to be visible from the start, not behind a door.
    EXPECT_FALSE(of_kind(items, "obj_item_interact_fish_food").at(0).data.flag("hiden"));
}

TEST(ShippedTutorialSuite, HasOneSofaToPaintAndLeavesTheFirstWishesOpen) {
    const auto wishes = spelled_out("item_{tvset_02,paper_01,test_flower_1,picture_06,watch_01}.json");
    const Rect place_for_picture = Rect::centred({-210, 200}, {140, 120});
    std::vector<double> sofas;
    for (const Furnishing& item : suite("11")) {
        SCOPED_TRACE(describe(item));
        // Only the file name is compared, so a wished item counts as present whatever folder it
        // comes from.
        EXPECT_THAT(wishes, testing::Not(testing::Contains(split(item.path(), '/').back())));
        // The wall is behind the place for the picture and necessarily overlaps it, so it alone is
        // exempt.
        EXPECT_TRUE(item.kind() == "obj_item_wall" || !item.box().overlaps(place_for_picture));
        if (item.data.record("paint_info").text("item") == "sofa_1") sofas.push_back(item.at.x);
    }
    // Asks for both the number and the place: a single sofa_1, at x 350.
    EXPECT_THAT(sofas, testing::ElementsAre(350));
}

}  // namespace
