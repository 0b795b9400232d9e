#pragma once

#include "engine/core/geometry.hpp"
#include "engine/storage/record.hpp"
#include "items/depth_layers.hpp"

/// A room is a whole number of wall segments long, and one storey high.
inline constexpr double segment_width = 720;
/// How far a suite's outer wall reaches beyond its last room.
inline constexpr double outer_margin = 600;
/// The height at which a guest stands.
inline constexpr double character_y_position = 520;

/// A room file. Keys that it does not know are kept.
struct RoomData {
    static constexpr int default_width = 2;

    Record record{
        {"width", default_width}, {"sprite", "sprites\\misc\\room_spr.png"}, {"bg_sprite", ""}, {"items", List()}};

    /// In segments.
    double width() const { return clamp(record.number("width", default_width), 0, 1000); }
    /// Each is {"item_path", "x", "y", "_overrided_data"}, measured from the room's centre.
    List items() const { return record.list("items"); }
};
