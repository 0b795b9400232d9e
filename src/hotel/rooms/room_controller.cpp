#include "hotel/rooms/room_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/saves/text_files.hpp"
#include "framework/sound/sound.hpp"
#include "hotel/floor/floor_scene.hpp"
#include "hotel/rooms/door_map.hpp"
#include "hotel/rooms/room_file.hpp"
#include "hotel/upcalls.hpp"
#include "items/kinds/furniture.hpp"
#include "items/spawning.hpp"

namespace {

constexpr int light_check_interval = 16;

/// Elsewhere the rooms keep the sound session themselves.
bool is_in_floor_scene() {
    return the<obj_debug_house_loader_controller>() != nullptr;
}

mtObj* touch_target_of(const obj_room_controller::Member& member, const Instance* inst) {
    return !inst || member.object == inst ? cast<mtObj>(member.object) : nullptr;
}

}  // namespace

void obj_room_controller::init(std::string path, std::optional<Record> data) {
    path_to_file = std::move(path);
    room_data.record.merge(data ? *data : read_room_file(path_to_file));

    bool has_bed = false;
    const List entries = room_data.items();
    // An item may ask for a save as it is made, when the rest of the room is still missing.
    is_incomplete_ = true;
    const PrefabsReadOnce prefabs_read_once;
    for (const Value& entry : entries) {
        if (const obj_item* item = spawn(entry.record())) has_bed |= item->kind_name() == "obj_item_bed";
    }
    is_incomplete_ = false;
    start_room_quests(*this);
    create_light(has_bed);
}

obj_item* obj_room_controller::spawn(const Record& entry) {
    obj_item* item = World_SpawnItem(position(), entry);
    if (!item) return nullptr;
    _add_instance_to_objs(*item);
    item->parent_room = this;
    const bool holds_others = item->is<obj_item_furniture>() || item->is<obj_item_object_holders>();
    item->alarm[obj_item::placement_alarm] = holds_others ? 1 : 2;
    if (!item->list_doors.empty()) register_doors(path_to_file, *item);
    return item;
}

void obj_room_controller::create_light(bool has_bed) {
    Rect shaded = area();
    // The bedroom is a suite's last room, so its shade goes on over the outer wall.
    if (has_bed && std::abs(shaded.left) > std::abs(shaded.right)) {
        shaded.left -= outer_margin;
    } else if (has_bed) {
        shaded.right += outer_margin;
    }
    room_light_instance = instance_create<obj_room_light>(position(), -15000);
    room_light_instance->area = shaded;
}

Rect obj_room_controller::area() const {
    return Rect::centred(position(), {room_data.width() * segment_width, storey_height});
}

void obj_room_controller::destroy_room() {
    // A save asked for in this frame is made while everything still stands.
    if (is_save_asked_) storage().write_later(path_to_file, listing());
    is_incomplete_ = true;
    for (const Member& member : std::vector(room_items)) instance_destroy(member.object);
    instance_destroy(room_light_instance);
    destroy_now();
}

bool obj_room_controller::save_room(const obj_item* exclude) {
    return tutorial_over() && write_file(exclude);
}

bool obj_room_controller::write_file(const obj_item* exclude) {
    if (is_incomplete_ || path_to_file.empty()) return false;
    if (in_room(rm_debug_room_loading) || in_room(rm_editor_hotel)) return false;

    // Of the saves asked for in a frame only the last is made, so the members are listed once, as the frame ends and
    // before its room change can take them away. A room of many items that settle together is then written once.
    left_out_ = exclude;
    is_save_asked_ = true;
    storage().write_later(path_to_file, [room = Ref<obj_room_controller>(this), path = path_to_file] {
        // Only a room torn down without `destroy_room` is gone by now; its file stays as it was.
        return room ? room->listing() : storage().read(path).value_or("");
    });
    return true;
}

std::string obj_room_controller::listing() {
    is_save_asked_ = false;
    List entries;
    for (const Member& member : room_items) {
        const obj_item* item = cast<obj_item>(member.object);
        if (item && item != left_out_ && member.is_saved) entries.push_back(item->room_entry(position()));
    }
    room_data.record.set("items", entries);
    sd("Room saved! File: " + path_to_file);
    return to_json(room_data.record);
}

obj_room_controller::Member* obj_room_controller::entry_of(const Instance* member) {
    if (!member) return nullptr;
    const auto place = places_.find(member->handle().id);
    return place == places_.end() ? nullptr : &room_items[place->second];
}

void obj_room_controller::set_saved(const Instance* member, bool is_saved) {
    if (Member* entry = entry_of(member)) entry->is_saved = is_saved;
}

void obj_room_controller::_add_instance_to_objs(obj_item& item) {
    const auto join = [&](Instance* object) {
        if (!object || entry_of(object)) return false;
        const mtObj* target = cast<mtObj>(object);
        places_[object->handle().id] = room_items.size();
        room_items.push_back({object, target && target->mt_enable});
        return true;
    };
    if (!join(&item)) return;
    for (Instance* created : item.created_items) join(created);
}

void obj_room_controller::_remove_instance_from_objs(obj_item& item) {
    Member* entry = entry_of(&item);
    if (!entry) return;
    entry->object = nullptr;
    places_.erase(item.handle().id);
    save_room();
}

void obj_room_controller::deactivate_objects_in_room(const Instance* inst) {
    for (const Member& member : room_items) {
        if (mtObj* target = touch_target_of(member, inst)) target->mt_enable = false;
    }
}

void obj_room_controller::activate_objects_in_room(const Instance* inst) {
    for (const Member& member : room_items) {
        if (mtObj* target = touch_target_of(member, inst)) target->mt_enable = member.mt_info;
    }
}

void obj_room_controller::change_light() {
    LightSources sources;
    for (const Member& member : room_items) {
        if (member.object) count_light_source(*member.object, sources);
    }
    if (room_light_instance) room_light_instance->set_str(sources);
}

void obj_room_controller::on_step() {
    if (--steps_to_light_check_ > 0) return;
    steps_to_light_check_ = light_check_interval;
    change_light();
}

void obj_room_controller::on_room_start() {
    is_incomplete_ = false;
    if (!is_in_floor_scene()) ss_start();
}

void obj_room_controller::on_room_end() {
    // The oldest controller hears of the end before any item does. It speaks for all, since an item that was carried
    // into a younger room goes before that room's turn comes.
    for (obj_room_controller& room : each<obj_room_controller>()) room.is_incomplete_ = true;
    if (!is_in_floor_scene()) ss_stop();
}
