#pragma once

#include "items/item/item.hpp"

/// Stands for any placed item in the room editor: a picture with its slots, doors and shadows, which lies wherever
/// it is dropped and has none of its prefab's behaviour.
class obj_item_editor : public obj_item {
public:
    /// The record that the override editor changes, and the names of the keys that were opened there.
    Record tracked_data;
    Record tracked_names;
    /// It is on its way back from the override editor.
    bool update_on_room_start = false;

    obj_item_editor();

    /// From an entry of a room file. Null when its prefab is missing or broken.
    static obj_item_editor* spawn(const Record& entry, Kind kind = Kind::of<obj_item_editor>());
    static obj_item_editor* spawn(std::string_view prefab, Vec2 at, Record overrides = {},
                                  Kind kind = Kind::of<obj_item_editor>());

    /// For the room file, with any other keys of the entry that it was made from.
    Record entry() const;
    /// Whether it differs from its prefab by more than every item does.
    bool is_overridden() const;

    void init() override;
    void item_tap() override;
    void callback_OnDragEnd() override;
    void place_at_load() override { take_depth(); }

    /// Carries it into the override editor.
    void on_right_press() override;
    void on_key_pressed(Key key) override;
    void on_step() override;
    void on_draw() override;
    void on_room_start() override;
    void on_room_end() override;

private:
    void show_at_rest();
    /// Comes just in front of the front-most item that it touches.
    void take_depth();
    /// Its doors go just in front of it, and its shadows just behind.
    void keep_parts_beside() const;
    const obj_item_editor* item_beneath() const;
    /// Gives way to a new item, built from the prefab file and the overrides as they now are.
    void respawn_me();

    Record source_entry_;
};

/// One segment of the wall or the floor. It is never dragged.
class obj_item_editor_bg : public obj_item_editor {
public:
    /// Becomes a plain copy of another prefab.
    void update_data(const std::string& path);

    void item_tap() override {}
    void on_step() override;

private:
    void clear();
    void data_updated() { init(); }
};

class obj_item_editor_bg_wall : public obj_item_editor_bg {};
class obj_item_editor_bg_floor : public obj_item_editor_bg {};
