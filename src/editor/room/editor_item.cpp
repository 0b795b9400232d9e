/*
 * Turns entries of a room file into items that can be moved, hidden and overridden, and back into
 * entries. `spawn` builds an item and keeps its entry, `init` gives it a pose, doors and a depth,
 * and `entry` merges its present state into the old entry for saving. A change to the overrides
 * replaces the item through `respawn_me` instead of patching it. For the override editor the item
 * outlives its room: a right press makes it persistent, and on its return it takes over the opened
 * keys and respawns.
 */
#include "editor/room/editor_item.hpp"

#include <algorithm>
#include <utility>

#include "editor/debug/overlay.hpp"
#include "editor/kit/list_panel.hpp"
#include "editor/room/group_selector.hpp"
#include "editor/room/override_editor.hpp"
#include "editor/room/room_editor.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/text_files.hpp"
#include "items/depth_layers.hpp"
#include "items/kinds/door.hpp"
#include "items/kinds/furniture.hpp"
#include "items/kinds/shadow.hpp"
#include "items/spawning.hpp"

namespace {

// In order of preference: a skeleton with both "idle" and "idle_off" rests in "idle_off". One with
// none of these is left as it is.
constexpr std::string_view resting_animations[] = {"idle_off", "idle_close", "idle", "idle1", "idle_off1", "idle_1"};

/// The smaller things are, the wider they spread, and so the further in front they come.
double narrowing_of(std::string_view layer) {
    constexpr std::pair<std::string_view, double> narrowings[] = {
        {"dragable_item", 2}, {"static_action_item", 3}, {"static_decor_item", 4}};
    for (const auto& [name, narrowing] : narrowings) {
        if (name == layer) return narrowing;
    }
    return 5;
}

// Such an item takes its depth from its record alone and never from what lies beneath it.
bool has_fixed_depth(const obj_item& item) {
    return item.data.layer_name() == "hardcode";
}

}  // namespace

obj_item_editor::obj_item_editor() {
    mt_prec = mt_right = true;
    cancel_time_default = cancel_time = -1;
}

obj_item_editor* obj_item_editor::spawn(const Record& entry, Kind kind) {
    auto* item = cast<obj_item_editor>(EditorRoom_SpawnItem(room_centre, entry, kind));
    if (!item) return nullptr;
    // Kept so that `entry` can write back the keys that the editor itself does not handle.
    item->source_entry_ = entry;
    item->data.record.set_if_absent("path", entry["item_path"]);
    return item;
}

obj_item_editor* obj_item_editor::spawn(std::string_view prefab, Vec2 at, Record overrides, Kind kind) {
    // Entries hold offsets from the room's centre: with the centre at (500, 300), an item at (520,
    // 290) is stored as (20, -10).
    const Vec2 offset = at - room_centre;
    return spawn({{"item_path", prefab}, {"x", offset.x}, {"y", offset.y}, {"_overrided_data", overrides}}, kind);
}

Record obj_item_editor::entry() const {
    // Cloned, since the merge would otherwise change `source_entry_` too.
    Record entry = source_entry_.clone();
    entry.merge(room_entry(room_centre));
    return entry;
}

// An item with only "hiden" and "sposx" counts as unchanged; any further key makes it overridden.
bool obj_item_editor::is_overridden() const {
    return std::ranges::any_of(
        overrided_data, [](const Field& field) { return !equals_to_oneof(field.key, "hiden", "sposx", "sposy"); });
}

void obj_item_editor::init() {
    obj_item::init();
    show_at_rest();
    CreateDoors(*this, data.doors());
    take_depth();
    if (has_fixed_depth(*this)) return;
    // Once more when the whole room is there: first the furniture, then what stands on it.
    const bool is_furniture = Kind::named(data.object_name_to_spawn()).is_a(Kind::of<obj_item_furniture>());
    alarm[placement_alarm] = is_furniture ? 1 : 2;
}

void obj_item_editor::show_at_rest() {
    const std::vector<std::string> names = skeleton().animation_names();
    for (const std::string_view animation : resting_animations) {
        if (array_contains(names, animation)) return skeleton().play(animation);
    }
}

void obj_item_editor::take_depth() {
    depth = calculate_depth(data.depth());
    // With nothing beneath, the depth from the record stands. Otherwise the item's depth is the
    // one beneath plus an offset, so the item beneath should have its final depth by then.
    if (const obj_item_editor* beneath = has_fixed_depth(*this) ? nullptr : item_beneath()) {
        const double offset = calculate_sub_depth(contact_point().y, narrowing_of(data.layer_name()));
        depth = beneath->depth + (has_fixed_depth(*beneath) ? calculate_depth(offset) : offset);
    }
    start_depth = depth;
    keep_parts_beside();
}

// Lower depths are in front: an item at -20 has its doors at -21 and its shadows at -19.
void obj_item_editor::keep_parts_beside() const {
    for (obj_item_door* door : still_alive(list_doors)) door->depth = depth - 1;
    for (obj_item_shadow* shadow : still_alive(shadows)) shadow->depth = depth + 1;
}

const obj_item_editor* obj_item_editor::item_beneath() const {
    const Vec2 foot = contact_point();
    // With a skeleton the box reaches from the position as far as the foot does: a foot 40 below
    // gives a square of 80.
    const Rect probe = Rect::centred(position(), skeleton() ? both(2 * std::abs(foot.y - y)) : image().size());
    const obj_item_editor* front = nullptr;
    for (const Rect& area : {Rect::at(foot, {}), probe}) {
        for (const obj_item_editor* other : each<obj_item_editor>().in_box(area)) {
            // Both areas share `front`, so the lowest depth found in either wins. Null means that
            // nothing is touched.
            if (other != this && (!front || other->depth < front->depth)) front = other;
        }
    }
    return front;
}

void obj_item_editor::item_tap() {
    if (shift_held() || is_press_on_list() || is_selecting_group()) return;
    begin_hold();
    leftPressedEvent();
}

void obj_item_editor::callback_OnDragEnd() {
    save_edited_items();
    // The depth depends on the place, so it is worked out again where the item was dropped.
    init();
}

// The new item is made while this one can still supply its entry and kind. Saving waits until the
// old one is gone.
void obj_item_editor::respawn_me() {
    spawn(entry(), Kind::named(kind_name()));
    destroy_now();
    save_edited_items();
}

void obj_item_editor::on_right_press() {
    let_go();
    // Lets the item survive the change of room; `on_room_end` then skips the usual clean-up.
    persistent = true;
    visible = false;
    open_override_editor();
}

void obj_item_editor::on_key_pressed(Key key) {
    // Works only on an item that is being held.
    if (key != Key::o || !md) return;
    overrided_data.set("hiden", !data.hiden());
    respawn_me();
}

void obj_item_editor::on_step() {
    alpha = 1;
    obj_item::on_step();
    keep_parts_beside();
}

void obj_item_editor::on_draw() {
    const bool is_spawner = !data.prefab_to_spawn().empty();
    const double mark_alpha = is_spawner ? 0.25 : 1;
    if (is_spawner) draw_polygon_outline(Polygon{{x - 10, y}, {x + 10, y}, {x, y - 10}}, colors::green);
    obj_item::on_draw();
    for (const SlotZone& zone : polygons) draw_furniture_zone(zone.points, colors::green, mark_alpha);
    // The number is the depth, and a minus sign after it marks a hidden item.
    draw_text(Font3, number_text(depth) + (data.hiden() ? "-" : ""),
              {.at = position(), .scale = both(0.7), .tint = colors::green, .alpha = mark_alpha}, centred_text);
}

void obj_item_editor::on_room_start() {
    // Clears the flag as it reads it, so one return from the override editor leads to one respawn.
    if (!std::exchange(update_on_room_start, false)) return;
    persistent = false;
    for (const auto& [key, value] : tracked_data) {
        // Only opened keys become overrides. The others keep following the prefab file.
        if (tracked_names.has(key)) overrided_data.set(key, value);
    }
    respawn_me();
}

void obj_item_editor::on_room_end() {
    if (!persistent) obj_item::on_room_end();
}

void obj_item_editor_bg::update_data(const std::string& path) {
    clear();
    data.record.merge(get_prefab_data(path));
    // Set after the merge, so that a "path" in the prefab's own data cannot replace it.
    data.record.set("path", path);
    data_updated();
}

void obj_item_editor_bg::clear() {
    data = ItemData(Record());
    overrided_data = Record();
    set_image(spr_gear());
}

void obj_item_editor_bg::on_step() {
    obj_item_editor::on_step();
    // Replaces whatever depth `take_depth` found from an item beneath, so a segment stays at the
    // depth of its own record.
    depth = calculate_depth(data.depth());
}
