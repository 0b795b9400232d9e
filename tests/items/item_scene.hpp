/*
 * Gives item tests a scene that holds one room, and builds the items they need from small prefabs.
 * A prefab record is written to storage, spawned from its path and then entered in the room's
 * object list, so that the room can save it. Tests move the item with simulated fingers, then
 * check the live object or the entry the room saved. The prefab path ties the two together,
 * because saved entries are looked up by it.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/storage/storage.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/saves/text_files.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "items/placement/placement.hpp"
#include "items/spawning.hpp"
#include "support/play.hpp"

/// A room that starts empty, and counts how often it is asked to save.
class CountingRoom : public obj_room_controller {
public:
    int saves = 0;

    explicit CountingRoom(std::string_view name) { path_to_file = "saved/rooms/" + std::string(name) + ".json"; }

    bool save_room(const obj_item* exclude) override {
        ++saves;
        return obj_room_controller::save_room(exclude);
    }
    // Reads the list back by path instead of asking the live objects, so a test sees what was
    // really saved.
    List saved() const { return get_prefab_data(path_to_file).list("items"); }
};

/// An empty scene with one room, after the tutorial.
class ItemScene : public testing::Test {
protected:
    static constexpr const char* cupboard_path = "prefabs/furniture/cabinet_furniture/item_kitchen_base.json";
    static constexpr const char* dresser_path = "prefabs/furniture/cabinet_furniture/item_dresser.json";

    explicit ItemScene(PlaySetup setup = {}) : play(std::move(setup)) {
        play.start_empty();
        set_tutorial_stage(Tutorial::over);
        instance_create<obj_item_position_manager>();
        room = instance_create<CountingRoom>(room_centre, 0, "here");
    }

    static Record json(std::string_view text) { return parse_json(text).value().record(); }

    // The corners run clockwise on screen from the top left; keys in more, such as height or
    // is_deep, are laid over them.
    static Record zone(Rect box, const Record& more = {}) {
        Record corners{{"x1", box.left},  {"y1", box.top},    {"x2", box.right}, {"y2", box.top},
                       {"x3", box.right}, {"y3", box.bottom}, {"x4", box.left},  {"y4", box.bottom}};
        corners.merge(more);
        return corners;
    }

    // Each call takes a new number, so two made-up items in one test have different paths and can
    // be told apart in the saved list.
    std::string write_prefab(Record fields) {
        const std::string path = "prefabs/made_up_" + std::to_string(++prefabs_) + ".json";
        fields.set("path", path);
        fields.set_if_absent("object_name_to_spawn", "obj_item");
        storage().write(path, to_json(fields));
        return path;
    }

    obj_item& add(std::string_view path, Vec2 at, const Record& overrides = {}, Kind kind = {}) {
        obj_item* item = spawn_item(path, at, overrides, kind);
        // The result is a reference, so a failed spawn has to end the test here rather than become
        // a null dereference.
        if (!item) throw std::runtime_error("Cannot spawn " + std::string(path));
        item->parent_room = room;
        room->_add_instance_to_objs(*item);
        return *item;
    }

    /// 40 by 40, with its contact point in the middle of its bottom edge.
    obj_item& add_cube(Vec2 at, const Record& changes = {}) {
        Record fields = json(R"({"layer_name": "dragable_item", "tags": ["small_height"],
                                 "furniture_collision_point": {"_x": 0, "_y": 20}})");
        fields.merge(changes);
        obj_item& cube = add(write_prefab(fields), at);
        cube.hand_set_box = Rect::centred({}, {40, 40});
        return cube;
    }

    /// Its top spans 100 to each side, from 60 to 40 above its position.
    obj_item& add_table(Vec2 at, const Record& changes = {}) {
        // A table at {500, 500} therefore offers a slot from x 400 to 600 and y 440 to 460.
        Record fields{{"object_name_to_spawn", "obj_item_table"},
                      {"layer_name", "furniture"},
                      {"items_slots", List{zone({-100, -60, 100, -40})}}};
        fields.merge(changes);
        obj_item& table = add(write_prefab(fields), at);
        table.hand_set_box = Rect{-100, -40, 100, 40};
        return table;
    }

    /// Lets go of the item with its position at that point.
    void carry(const obj_item& item, Vec2 to) { play.drag(item.position(), to + Vec2{0, 40}); }
    // A failed ASSERT leaves only this helper; the calling test goes on with an item that is still
    // in flight.
    void let_land(const obj_item& item) {
        ASSERT_TRUE(play.wait_until([&] { return !item.is_move_by_curve; }));
    }

    // Takes the first entry with the item's path, so it cannot separate two items of one prefab.
    // An item that was not saved gives an empty record.
    Record saved_entry(const obj_item& item) const {
        for (const Value& entry : room->saved()) {
            if (entry.record().text("item_path") == item.data.path()) return entry.record();
        }
        return {};
    }
    Record saved_overrides(const obj_item& item) const { return saved_entry(item).record("_overrided_data"); }

    Play play;
    Ref<CountingRoom> room;

private:
    int prefabs_ = 0;
};
