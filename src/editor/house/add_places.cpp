#include "editor/house/add_places.hpp"

#include <algorithm>

#include "engine/world/room.hpp"
#include "hotel/rooms/room_data.hpp"
#include "items/records/item_data.hpp"

namespace {

/// One side of a floor. With no rooms it ends where a centre room of the usual width does.
struct Wing {
    /// Of all its rooms, in segments.
    double _width = 0;
    /// The centre and the width of the outermost one.
    double _x = room_centre.x;
    double _last_side_width = RoomData::default_width;
};

bool is_on_floor(const Value& entry, double y) {
    return read_point(entry.record()).y == y;
}

Wing measure_wing(const List& rooms, double y, int side) {
    Wing wing;
    for (const Value& entry : rooms) {
        const double x = read_point(entry.record()).x;
        if (!is_on_floor(entry, y) || side_of(x) != side) continue;
        const double width = clamp(entry.record().number("_width", RoomData::default_width), 0, 1000);
        wing._width += width;
        if (x * side <= wing._x * side) continue;
        wing._x = x;
        wing._last_side_width = width;
    }
    return wing;
}

}  // namespace

int side_of(double x) {
    return sign(x - room_centre.x);
}

std::vector<Vec2> places_to_add(const List& rooms, bool beyond_limit) {
    std::vector<Vec2> places;
    double y = room_centre.y;
    for (; std::ranges::any_of(rooms, [&](const Value& entry) { return is_on_floor(entry, y); }); y -= storey_height) {
        for (const int side : {-1, 1}) {
            const Wing wing = measure_wing(rooms, y, side);
            if (wing._width >= max_room_width && !beyond_limit) continue;
            places.push_back(
                {wing._x + side * segment_width * (wing._last_side_width + RoomData::default_width) / 2, y});
        }
    }
    places.push_back({room_centre.x, y});
    return places;
}
