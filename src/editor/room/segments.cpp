#include "editor/room/segments.hpp"

#include <vector>

#include "editor/room/editor_item.hpp"
#include "engine/core/text.hpp"
#include "hotel/rooms/room_data.hpp"

namespace {

template <class Segment>
void lay_out(int count, std::string_view default_prefab, double default_y) {
    const std::vector<Segment*> standing = each<Segment>().where([](const Segment&) { return true; });
    for (int i = 0; i < count; ++i) {
        const double x = room_centre.x + segment_width * (i - (count - 1) / 2.0);
        if (i < std::ssize(standing)) {
            standing[i]->x = x;
            standing[i]->init();
        } else {
            obj_item_editor::spawn(default_prefab, {x, default_y}, {}, Kind::of<Segment>());
        }
    }
}

}  // namespace

Kind editor_kind_of(std::string_view prefab_path) {
    if (contains(prefab_path, "/floors/")) return Kind::of<obj_item_editor_bg_floor>();
    if (contains(prefab_path, "/walls/")) return Kind::of<obj_item_editor_bg_wall>();
    return Kind::of<obj_item_editor>();
}

void spawn_bgs(int count) {
    lay_out<obj_item_editor_bg_wall>(count, "prefabs/walls/item_test_wall_0.json", 170.5);
    lay_out<obj_item_editor_bg_floor>(count, "prefabs/floors/item_test_floor_0.json", 570.5);
}

void resize_strip(int old_count, int count) {
    if (count < old_count) each<obj_item_editor_bg>().destroy_all();
    spawn_bgs(count);
    for (obj_item_editor& item : each<obj_item_editor>()) {
        if (item.is<obj_item_editor_bg>()) continue;
        item.x += segment_width / 2 * (old_count - count);
        item.update_zone();
    }
}

void change_segments(const Record& prefab) {
    const bool is_wall = contains(prefab.text("path"), "walls");
    for (obj_item_editor_bg& segment : each<obj_item_editor_bg>()) {
        if (segment.is<obj_item_editor_bg_wall>() == is_wall) segment.change_prefab(prefab);
    }
}
