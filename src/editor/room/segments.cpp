/*
 * Keeps the strip of walls and floors in line with the room's width, and picks the editor kind for
 * a prefab. spawn_bgs places wall and floor number i at the same x, and put_segment either moves
 * the one that exists or spawns it. Surplus segments are not removed there, which is why
 * resize_strip clears the strip before it shrinks.
 */
#include "editor/room/segments.hpp"

#include "editor/room/editor_item.hpp"
#include "engine/core/text.hpp"
#include "hotel/rooms/room_data.hpp"

namespace {

constexpr std::string_view default_wall = "prefabs/walls/item_test_wall_0.json";
constexpr std::string_view default_floor = "prefabs/floors/item_test_floor_0.json";

/// A segment that is there already keeps its prefab and its height.
template <class Segment>
void put_segment(int index, std::string_view default_prefab, Vec2 at) {
    for (Segment& segment : each<Segment>()) {
        // Counts down to the wanted segment: index 2 passes over two and takes the third. When
        // there are too few, the loop ends and a new one is spawned.
        if (index-- > 0) continue;
        segment.x = at.x;
        return segment.init();
    }
    obj_item_editor::spawn(default_prefab, at, {}, Kind::of<Segment>());
}

}  // namespace

Kind editor_kind_of(std::string_view prefab_path) {
    if (contains(prefab_path, "/floors/")) return Kind::of<obj_item_editor_bg_floor>();
    if (contains(prefab_path, "/walls/")) return Kind::of<obj_item_editor_bg_wall>();
    return Kind::of<obj_item_editor>();
}

void spawn_bgs(int count) {
    for (int i = 0; i < count; ++i) {
        // Three segments stand at -1, 0 and 1 segment widths from the centre, two at -0.5 and 0.5.
        const double x = room_centre.x + segment_width * (i - (count - 1) / 2.0);
        put_segment<obj_item_editor_bg_wall>(i, default_wall, {x, 170.5});
        put_segment<obj_item_editor_bg_floor>(i, default_floor, {x, 570.5});
    }
}

void resize_strip(int old_count, int count) {
    if (count < old_count) each<obj_item_editor_bg>().destroy_all();
    spawn_bgs(count);
    for (obj_item_editor& item : each<obj_item_editor>()) {
        if (item.is<obj_item_editor_bg>()) continue;
        // The strip grows at both ends. From 3 to 5 segments its left end moves one segment width
        // to the left, and so do the items.
        item.x += segment_width / 2 * (old_count - count);
        item.update_zone();
    }
}

void change_segments(const std::string& prefab_path) {
    const bool is_wall = contains(prefab_path, "walls");
    for (obj_item_editor_bg& segment : each<obj_item_editor_bg>()) {
        if (segment.is<obj_item_editor_bg_wall>() == is_wall) segment.update_data(prefab_path);
    }
}
