/*
 * Takes an item from its record through its flights to its removal. `init` builds image, box,
 * depth, slots and shadows; `set_override` writes a change to `data` and to the overrides, which
 * `room_entry` puts into the item's saved entry. Flights and instant arrivals both finish in
 * `move_end`, where flags set beforehand choose what the holder is told. `on_destroy` detaches the
 * item and frees what belongs to it.
 */
#include "items/item/item.hpp"

#include <utility>

#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/sound/sound.hpp"
#include "items/kinds/shadow.hpp"
#include "items/placement/placement.hpp"
#include "items/upcalls.hpp"

void obj_item::init() {
    // First, because the later steps read the record.
    data.fill_in_defaults();
    load_image();
    scale.x = scale_dir = data.obj_direction();
    measure_skeleton();
    can_be_added_to_planshet = data.can_be_added_to_planshet();
    _get_depth();
    skeleton().set_skin(data.animation_skin());
    create_slots();
    create_shadows();
}

void obj_item::load_image() {
    // A painted picture may have been lost, and then the prefab's own serves again. One that is loaded already was
    // found, so that a room full of one toy looks for its file once.
    if (!loaded_sprite(data.sprite()) && !storage().exists(data.sprite())) {
        data.record.set("sprite", ItemData(get_prefab_data(data.path())).sprite());
        // Without this the room file would go on naming the lost picture.
        overrided_data.erase("sprite");
    }
    set_image(loadSprite(data.sprite()));
}

void obj_item::measure_skeleton() {
    const std::vector<Polygon> bounds = skeleton().bounds();
    // With no bounds the field is left alone, and while it is empty `item_box` uses the plain box.
    if (!bounds.empty()) anim_bbox_data = Rect::around(bounds.front());
}

void obj_item::create_shadows() {
    for (obj_item_shadow* old : std::exchange(shadows, {})) instance_destroy(old);
    for (const ShadowData& record : data.shadows()) shadows.push_back(create_shadow(*this, record));
}

Vec2 obj_item::furniture_collision_point() const {
    // A point at (12, 5) becomes (-12, 5) when the item is mirrored.
    return data.unmirrored_collision_point() * Vec2{static_cast<double>(scale_dir), 1};
}

void obj_item::set_override(std::string_view key, const Value& value) {
    data.record.set(key, value);
    overrided_data.set(key, value);
}

void obj_item::set_date_to_spawn(double date) {
    // An override replaces the prefab's record whole, so it must carry "prefab_to_spawn" too.
    Record spawn_data = data.record.ensure_record("spawn_data");
    spawn_data.set("date_to_spawn", date);
    set_override("spawn_data", spawn_data);
}

Record obj_item::room_entry(Vec2 origin) const {
    // An item at 850 in a room that stands at 800 is saved with x 50.
    return {{"item_path", data.path()}, {"x", x - origin.x}, {"y", y - origin.y}, {"_overrided_data", overrided_data}};
}

void obj_item::save_room(const obj_item* exclude) const {
    if (parent_room) parent_room->save_room(exclude);
}

Voice obj_item::play_own_sound(Sound sound, bool loop) {
    // Dropping the finished voices at each call keeps the list from growing without end.
    std::erase_if(sfx_instances, [](Voice voice) { return !voice.is_playing(); });
    return sfx_instances.emplace_back(snd(sound, loop));
}

void obj_item::move_end() {
    is_move_by_curve = false;
    if (std::exchange(is_need_reset_chanels, false)) {
        chanel_x = chanel_y = move_channel::glide;
        spd = default_speed;
        stable_curve = false;
    }
    // The flag is cleared before the holder is called, so a `move_end` that the holder sets off
    // does not report the return twice.
    if (std::exchange(move_to_start, false)) {
        depth = start_depth;
        if (parent) parent->item_return(*this);
    }
    if (std::exchange(move_to_new_place, false)) {
        depth = start_depth;
        if (parent) parent->item_add(*this);
    }
}

void obj_item::arrive_at(Vec2 target) {
    if (target == position()) return move_end();
    set_position(target);
    // Children must be in place when the arrival saves the room, and again take the depth that it brings.
    move_childs();
    move_end();
    move_childs();
}

void obj_item::cancel_return() {
    // With both arrival flags down, the next `move_end` tells the holder nothing.
    is_move_by_curve = move_to_start = move_to_new_place = false;
    if (parent) parent->item_remove(*this);
}

void obj_item::place_at_load() {
    positionate_v2(*this, Placing::fast);
}

void obj_item::on_alarm(int index) {
    if (index == placement_alarm) place_at_load();
}

void obj_item::on_key_pressed(Key key) {
    if (key == Key::space) sd("na", kind_name(), get_childs_subchilds_count());
}

void obj_item::on_room_end() {
    if (is_room_persistent()) return;
    // Must come before `destroy_now`, since `on_destroy` reads it to leave the room's records
    // alone.
    is_room_end = true;
    destroy_now();
}

void obj_item::on_destroy() {
    for (Instance* created : created_items) instance_destroy(created);
    leave_holder();
    if (!is_room_end) {
        if (parent_room) parent_room->_remove_instance_from_objs(*this);
        recheck_fridges();
    }
    // A looping sound would otherwise outlive the item.
    for (const Voice voice : sfx_instances) voice.stop();
    if (outline_spr) sprite_safe_delete(outline_spr);
}
