/*
 * Checks the tools for decorating: the buttons an item offers, painting and washing, the stock
 * counts of the catalogue, and rewards for videos. The painting tests share the Decorating
 * fixture, which supplies picture files and a sofa that is already painted; the stock tests use
 * the plain ItemScene. Paint calls work on selected_paint_info(), so something has to fill it
 * before updatePaintedInfo. Results are read back from storage, the saved hotel record, the rooms'
 * save counters and the event log.
 */
#include "engine/world/world.hpp"
#include "framework/globals.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/decorating/paint.hpp"
#include "items/decorating/skins.hpp"
#include "items/item_scene.hpp"
#include "items/kinds/furniture.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/rewards.hpp"
#include "support/saves.hpp"

// A bed whose parts a test can choose freely. Its first painting group is deliberately empty and
// the blankets are the second, so they are painted as group 1.
class test_bed : public obj_item_furniture {
public:
    std::vector<Ref<obj_item>> blankets;

    std::vector<std::vector<Ref<obj_item>>> etap_painting_instances() const override { return {{}, blankets}; }
};

// The smallest spawner that a restock can find. It fills only if its date was cleared before
// spawn() is called, so it also checks that order.
class test_larder : public obj_item, public FoodSource {
public:
    bool is_empty = true;

    bool can_be_spawned() const override { return is_empty; }
    void spawn() override { is_empty = data.date_to_spawn() != ItemData::nothing_to_spawn; }
};

namespace {

class Decorating : public ItemScene {
protected:
    static constexpr const char* picture = "painting/painted.png";
    static constexpr const char* mask = "painting/mask.png";
    const Record paintable = json(R"({"paint_info": {"item": "sofa"}})");

    Decorating() {
        // The content does not matter, so an existing button image serves as both picture and
        // mask.
        for (const char* file : {picture, mask}) storage().copy("UI/btns/btn_paint.png", file);
    }

    obj_item& add_painted_sofa() {
        obj_item& sofa = add_table({500, 300}, paintable);
        // The sofa stands second in its skin group, after "other", which is why the lesson test
        // expects my_ind to be 1.
        const Record group{{"_data", List{Record{{"_path", "other"}}, Record{{"_path", sofa.data.path()}}}}};
        storage().write("default/all_skins.json", to_json(Record{{"data", List{group}}}));
        // updatePaintedInfo takes the items to paint from here, so this has to be set first.
        selected_paint_info() = {{._inst = {sofa}}};
        updatePaintedInfo(picture, mask, 0, 2);
        return sofa;
    }

    std::vector<Vec2> buttons_after_tapping(const obj_item& item) {
        play.tap(item.position() + Vec2{0, 35});
        play.step(14);
        std::vector<Vec2> offsets;
        // Offsets from the item, so that the expected values hold wherever it stands.
        for (const obj_item_btn& button : each<obj_item_btn>()) offsets.push_back(button.position() - item.position());
        return offsets;
    }
};

TEST_F(Decorating, ALessonOffersOneButtonAndPlainFurnitureNone) {
    // The table has neither paint_info nor a skin group, so a tap brings up nothing.
    EXPECT_TRUE(buttons_after_tapping(add_table({200, 300})).empty());
    obj_item& sofa = add_painted_sofa();
    EXPECT_EQ(get_avaiable_skins(sofa).my_ind, 1);
    set_tutorial_stage(Tutorial::paint);
    // Also guards the next line, which needs a button to exist.
    ASSERT_EQ(buttons_after_tapping(sofa), (std::vector<Vec2>{{0, -40}}));
    EXPECT_EQ(the<obj_item_btn>()->callback, &callPaint);
}

TEST_F(Decorating, WashingDeletesNothingButPaintings) {
    storage().write("hotel_data.json", "precious");
    // The last two begin with the painting folder but lead back out of it, once with each kind of
    // slash. All three name the same file, which must survive.
    for (const char* path : {"hotel_data.json", "painting/../hotel_data.json", "painting\\..\\hotel_data.json"}) {
        obj_item& sofa = add_table({500, 300}, paintable);
        sofa.overrided_data.merge({{"sprite", path}, {"paint_info", Record{{"item_painted", path}}}});
        resetPaintInfo(sofa);
        EXPECT_TRUE(storage().exists("hotel_data.json")) << path;
        // The item forgets its paint even though the file stays.
        EXPECT_FALSE(sofa.overrided_data.has("sprite") || sofa.overrided_data.has("paint_info"));
    }
}

TEST_F(Decorating, AGroupThatSpansRoomsSavesEachOnce) {
    // The kind has to be registered before an item of it can be added.
    world().kinds.add<test_bed>();
    auto& bed = static_cast<test_bed&>(add(write_prefab(paintable.clone()), {}, {}, Kind::of<test_bed>()));
    bed.blankets = {add_cube({}, paintable), add_cube({}, paintable), add_cube({}, paintable)};
    auto& next_door = instance_create<CountingRoom>({}, 0, "next_door");
    // Two blankets go next door and one stays, so saving once per item instead of once per room
    // would give 2 below.
    bed.blankets[0]->parent_room = bed.blankets[1]->parent_room = next_door;

    resetPaintInfo(bed);
    EXPECT_EQ(next_door.saves, 1);
    // One entry per group, the empty first one included, so that index 1 still means the blankets.
    ASSERT_EQ(selected_paint_info().size(), 2u);

    // Starts the counters afresh, so that painting is counted apart from the washing above.
    room->saves = next_door.saves = 0;
    updatePaintedInfo(picture, mask, 1, 4);
    EXPECT_EQ(room->saves, 1);
    EXPECT_EQ(next_door.saves, 1);
    // Three blankets painted together are one event.
    EXPECT_EQ(play.count_events("other", "colored"), 1);
    // The bed is in none of its own groups, so painting the blankets leaves it unpainted.
    EXPECT_FALSE(bed.data.paint_info().is_painted());
}

using Stock = ItemScene;

TEST_F(Stock, CountsStayInRangeAndUnlimitedStaysUnlimited) {
    const Record entry{{"_path", "vase"}};
    // With true, a call sets the count instead of adding to it: _SkinChangeCount turns 2 into 5,
    // not 7, and addItemDataToPlanshet turns 3 into 1. An unlimited count stays as it is either
    // way, and taking from 0 stays at 0.
    const struct {
        double before;
        std::function<void()> change;
        double after;
    } cases[] = {
        {0, [] { SkinUseSkin("vase"); }, 0},
        {231267, [] { SkinUnUseSkin("vase"); }, 231267},
        {2, [] { _SkinChangeCount("vase", 5, true); }, 5},
        {2, [] { _SkinChangeCount("vase", unlimited_stock); }, unlimited_stock},
        {unlimited_stock, [] { _SkinChangeCount("vase", 5, true); }, unlimited_stock},
        {3, [&] { addItemDataToPlanshet(entry); }, 4},
        {3, [&] { addItemDataToPlanshet(entry, true); }, 1},
        {0, [&] { removeItemDataFromPlanshet(entry); }, 0},
        {unlimited_stock, [&] { removeItemDataFromPlanshet(entry); }, unlimited_stock},
    };
    for (const auto& c : cases) {
        global().hotel_data.set("tablet_items_cnt", Record{{"vase", c.before}});
        c.change();
        // The default of -1 tells a missing entry from a stored 0. The pointer difference names
        // the failing row by its index.
        EXPECT_EQ(saved_hotel().record("tablet_items_cnt").number("vase", -1), c.after) << &c - cases;
    }
}

TEST_F(Stock, AVideoIsPaidOnceAndAClosedCatalogueIsSkipped) {
    reward_video_data() = {reward_video_coins};
    deliver_video_reward();
    // The first delivery uses up the pending reward, so the second finds nothing and the coins
    // stay at 20.
    deliver_video_reward();
    EXPECT_EQ(saved_hotel().integer("coin_cnt"), 20);

    auto& gone = instance_create<Instance>();
    reward_video_data() = {reward_video_decor_get_spawn, gone, gone, 0};
    // Destroyed between the order and the delivery, as when the catalogue is closed during the
    // video. The order must still be cleared, without an event.
    gone.destroy_now();
    deliver_video_reward();
    EXPECT_FALSE(reward_video_data().delivery);
    EXPECT_EQ(play.count_events("other", "reward_items_get"), 0);
}

TEST_F(Stock, ARestockKeepsWhatTheSpawnerSpawns) {
    world().kinds.add<test_larder>();
    const std::string path =
        write_prefab(json(R"({"object_name_to_spawn": "test_larder", "spawn_data": {"prefab_to_spawn": "apple"}})"));
    auto& larder = static_cast<test_larder&>(add(path, {}));
    reward_video_resore_foods();
    EXPECT_FALSE(larder.is_empty);
    // Spawns a second larder from the first one's room entry: clearing the date must not have
    // wiped the prefab to spawn that is stored beside it.
    EXPECT_EQ(World_SpawnItem({}, larder.room_entry().clone())->data.prefab_to_spawn(), "apple");
}

}  // namespace
