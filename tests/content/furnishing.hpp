#pragma once

#include "content/shipped.hpp"

/// A prefab, with a room file's overrides, at a place in a suite. It judges the files by the placement rules
/// without running the game.
struct Furnishing {
    Record data;
    Vec2 at;

    static Furnishing of(const std::string& prefab) { return {shipped_record(prefab), {}}; }

    std::string path() const { return data.text("path"); }
    std::string kind() const { return data.text("object_name_to_spawn"); }
    bool has_tag(const char* tag) const { return lists(data.list("tags"), tag); }
    bool is_scenery() const { return data.text("layer_name") == "hardcode"; }
    bool is_furniture() const { return data.text("layer_name") == "furniture"; }

    Vec2 foot() const;
    Rect box() const;

    int slot_count() const { return data.list("items_slots").size(); }
    Polygon zone(int slot) const;
    bool has_door_over(int slot) const;
    bool admits(int slot, const Furnishing& item) const;
    /// Whether the item, shrunk to that scale, is narrow and low enough.
    bool has_room(int slot, const Furnishing& item, double scale) const;

private:
    Vec2 point(Vec2 offset) const { return at + offset * Vec2{data.number("obj_direction", 1), 1}; }
};

/// The items of a room file, with the room's centre at that x.
std::vector<Furnishing> furnishings_in(const std::string& room, double centre);
