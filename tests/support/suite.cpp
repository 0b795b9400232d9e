/*
 * Finds things in an entered suite by prefab name, and works out where a finger can touch them.
 * Live items, prefab files and saved entries are matched by one rule, `names`. To touch something,
 * scroll first and ask for the pixel afterwards, since an item's place in the window depends on
 * the camera; `scroll_into_view` keeps that order. A pixel is chosen by testing points of the
 * target against the touch objects in front of it.
 */
#include "support/suite.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/view.hpp"
#include "framework/saves/text_files.hpp"
#include "hotel/floor/camera.hpp"
#include "items/spawning.hpp"

namespace {

// Either the whole path matches or the bare file name does: "sofa_1" matches a file sofa_1.json in
// whatever folder it lies.
bool names(std::string_view prefab, std::string_view path) {
    return plain_path(path) == plain_path(prefab) || file_name_of(plain_path(path)) == std::string(prefab) + ".json";
}

// Looks through a folder's own files before its inner folders, and stops at the first match. An
// empty result means that there is none.
std::string find_prefab(std::string_view prefab, const std::string& folder = "prefabs") {
    for (const std::string& file : storage().files_in(folder)) {
        if (names(prefab, join_path(folder, file))) return join_path(folder, file);
    }
    for (const std::string& inner : storage().folders_in(folder)) {
        if (std::string path = find_prefab(prefab, join_path(folder, inner)); !path.empty()) return path;
    }
    return "";
}

bool is_under(const mtObj& target, Vec2 pixel) {
    // Interface objects and room objects live in different coordinates, so the pixel is converted
    // to suit the target.
    const Vec2 point = target.mt_gui ? view().window_to_interface(pixel) : view().window_to_room(pixel);
    return target.is_hit(point);
}

/// Those near it that would get a press which hit them both, the front-most first.
std::vector<mtObj*> targets_before(const Instance& target) {
    // A lower depth is further to the front, and at equal depth the lower id goes first: (-5, 9)
    // comes before (0, 3), and (0, 3) before (0, 7). The target does not rank before itself, so it
    // is not among its own rivals.
    const auto rank = [](const Instance* one) { return std::pair(one->depth, one->handle().id); };
    // Some are hit a little way outside their box.
    const Rect box = window_box(target).grown(both(60));
    std::vector<mtObj*> rivals = each<mtObj>().where([&](const mtObj& other) {
        return other.mt_enable && other.visible && rank(&other) < rank(&target) && window_box(other).overlaps(box);
    });
    std::ranges::sort(rivals, {}, rank);
    return rivals;
}

}  // namespace

std::vector<obj_item*> find_items(std::string_view prefab) {
    return each<obj_item>().where([&](const obj_item& item) { return names(prefab, item.data.path()); });
}

obj_item& find_item(std::string_view prefab) {
    const std::vector<obj_item*> items = find_items(prefab);
    if (items.empty()) throw std::runtime_error("The suite has no " + std::string(prefab));
    return *items.front();
}

obj_room_controller& room_at(double x) {
    // How far x lies outside the room, negative when inside. For a room at 500 that is 400 wide, x
    // = 600 gives 100 - 200 = -100, while an equal room at 900 gives 300 - 200 = 100, so the first
    // is nearest.
    const auto gap = [&](const obj_room_controller& room) { return std::abs(room.x - x) - room.area().width() / 2; };
    obj_room_controller* nearest = the<obj_room_controller>();
    if (!nearest) throw std::runtime_error("There are no rooms");
    for (obj_room_controller& room : each<obj_room_controller>()) {
        if (gap(room) < gap(*nearest)) nearest = &room;
    }
    return *nearest;
}

std::vector<Record> saved_entries(const obj_room_controller& room, std::string_view prefab) {
    std::vector<Record> found;
    const List entries = get_prefab_data(room.path_to_file).list("items");
    for (const Value& entry : entries) {
        if (names(prefab, entry.record().text("item_path"))) found.push_back(entry.record());
    }
    return found;
}

void scroll_to(Play& play, double x) {
    for (camera& floor_camera : each<camera>()) {
        // The offset is the view's left edge, hence half a width less than x. Zero velocity stops
        // an earlier swipe from carrying the view on.
        floor_camera.camera_offset_x = x - view().camera.width() / 2;
        floor_camera.velocity = 0;
    }
    play.step();
}

const Instance* front_target_at(Vec2 pixel) {
    const Instance* front = nullptr;
    for (const mtObj& target : each<mtObj>()) {
        // At equal depth the first one met stays in front.
        if (is_under(target, pixel) && target.mt_enable && target.visible && (!front || target.depth < front->depth)) {
            front = &target;
        }
    }
    return front;
}

std::optional<Vec2> exposed_point(const Instance& target) {
    const auto* wanted = dynamic_cast<const mtObj*>(&target);
    if (!wanted || !wanted->mt_enable || !wanted->visible) return std::nullopt;
    const std::vector<mtObj*> rivals = targets_before(target);
    const Rect box = window_box(target);
    // Tries up to 49 points, the middle first. On a box from 200 to 300 the columns are 250, 235,
    // 265, 220, 280, 208 and 292. A point counts if it lies in the view, hits the target itself,
    // which may not fill its box, and hits no rival.
    for (const double across : {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92}) {
        for (const double down : {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92}) {
            const Vec2 pixel = box.corner() + box.size() * Vec2{across, down};
            const auto is_hit = [&](const mtObj* one) { return is_under(*one, pixel); };
            if (view().port().contains(pixel) && is_hit(wanted) && std::ranges::none_of(rivals, is_hit)) return pixel;
        }
    }
    return std::nullopt;
}

Vec2 pixel_that_hits(const Instance& target) {
    // The fallback may be covered or out of view, so a press there need not reach the target.
    return exposed_point(target).value_or(window_box(target).centre());
}

Vec2 scroll_into_view(Play& play, const Instance& target) {
    scroll_to(play, target.box().centre().x);
    return pixel_that_hits(target);
}

obj_item& spawn_in_room(Play& play, std::string_view prefab, Vec2 at, Record overrides) {
    // A path that exists is used as it stands; otherwise the name is searched for among the
    // prefabs.
    obj_item* item = spawn_item(storage().exists(prefab) ? std::string(prefab) : find_prefab(prefab), at, overrides);
    if (!item) throw std::runtime_error("Could not spawn " + std::string(prefab));
    obj_room_controller& room = room_at(at.x);
    item->parent_room = room;
    room._add_instance_to_objs(*item);
    // The item must belong to its room before frames run, because the placement alarm set here
    // goes off during the steps below.
    item->alarm[obj_item::placement_alarm] = 1;
    play.step(2);
    return *item;
}
