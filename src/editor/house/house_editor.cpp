/*
 * Edits the house as one record, from which the live rooms are built. A room chosen on a marker
 * arrives in create_room, which first shifts the rooms further out; put_room then swaps the entry,
 * builds the room, renews the free places, saves and adds a history step. Undo and redo come back
 * through update_house, which rebuilds the whole scene from the record it is given. Position and
 * entry are held by the marker as well as by the record, so they have to change together.
 */
#include "editor/house/house_editor.hpp"

#include <algorithm>

#include "editor/house/add_places.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "engine/world/view.hpp"
#include "framework/saves/text_files.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/rooms/house_controller.hpp"
#include "items/placement/placement.hpp"
#include "items/records/list_records.hpp"

namespace {

using Marker = obj_editor_hotel_room_btn;

std::string layout_file(const Record& entry) {
    return std::string(layouts_root) + entry.text("_path");
}

// Reads the layout's own file and not the entry's "_width", which is still 0 when create_room
// asks.
double layout_width(const Record& entry) {
    return RoomData{get_prefab_data(layout_file(entry))}.width();
}

/// An empty place is laid out as if it held a room of the usual width.
double width_at(const Marker& marker) {
    return marker.room_controller ? marker.room_controller->room_data.width() : RoomData::default_width;
}

// A negative number of segments moves the marker inwards. In the centre column side_of gives 0, so
// a marker there stays where it is.
void move_outwards(Marker& marker, double segments) {
    marker.x += side_of(marker.x) * segments * segment_width;
}

void build_room(Marker& marker, const Record& entry) {
    if (marker.room_controller) marker.room_controller->destroy_room();
    marker.entry = entry;
    marker.room_controller = instance_create<obj_room_controller>(marker.position());
    marker.room_controller->init(layout_file(entry));
}

}  // namespace

void obj_editor_hotel_controller::on_create() {
    auto& house_camera = instance_create<camera>();
    house_camera.min_s = 0.5;
    house_camera.max_s = 20;
    house_camera.is_held_to_storey = false;
    instance_create<obj_item_position_manager>();
    instance_create<obj_editor_hotel_room_controller>(room_centre, depth - depth_step);
}

// The history has to exist before load_house, which puts the first state on it.
void obj_editor_hotel_room_controller::on_create() {
    history_ = instance_create<obj_change_stack>();
    history_->data_callback = [this](Record state) { update_house(std::move(state)); };
    load_house();
}

// A file that could not be read leaves the default house on screen, with saving off for as long as
// this editor lives. Otherwise the stored fields are laid over the defaults. The state added last
// is the one that undo cannot go behind.
void obj_editor_hotel_room_controller::load_house() {
    const std::optional<Record> stored = read_for_editing(obj_house_controller::path);
    may_save_ = stored.has_value();
    Record house = HouseData();
    if (stored) house.merge(*stored);
    update_house(house);
    history_->add_change_to_stack(data);
}

void obj_editor_hotel_room_controller::save_house() const {
    if (may_save_) write_edited(data, obj_house_controller::path);
}

// Also the history's callback, so it saves but adds no change: a new one would throw away the
// states left to redo. Destroying the markers takes their rooms along.
void obj_editor_hotel_room_controller::update_house(Record house) {
    data = std::move(house);
    each<Marker>().destroy_all();
    const List rooms = data.list("rooms");
    for (const Value& entry : rooms) {
        if (entry.is_record()) build_room(instance_create<Marker>(read_point(entry.record())), entry.record());
    }
    create_room_add_buttons();
    save_house();
}

void obj_editor_hotel_room_controller::create_room(const std::string& room_path, Marker& marker) {
    const Record entry{{"_x", marker.x}, {"_y", marker.y}, {"_width", 0}, {"_path", room_path}};
    if (marker.room_controller) {
        // It goes first, so that no step of the history has a neighbour standing in it.
        delete_room_from_array(marker.entry);
        // The old width is still known here, because the marker keeps its former room until
        // put_room.
        recreate_next_rooms(marker.position(), layout_width(entry) - width_at(marker));
    }
    put_room(entry, marker);
}

void obj_editor_hotel_room_controller::recreate_next_rooms(Vec2 changed, double wdiff) {
    const int side = side_of(changed.x);
    std::vector<Marker*> beyond = each<Marker>().where([&](const Marker& marker) {
        return marker.room_controller && marker.y == changed.y && (marker.x - changed.x) * side > 0;
    });
    // The room that leads the way goes first, so that none lands on one that has yet to move.
    const int heading = wdiff < 0 ? -side : side;
    // Right of the centre, widening sorts the largest x first and narrowing the smallest; on the
    // left it is the other way round. Each room moved is saved and becomes a history step of its
    // own.
    std::ranges::stable_sort(beyond, std::greater(), [&](const Marker* marker) { return marker->x * heading; });
    for (Marker* marker : beyond) {
        move_outwards(*marker, wdiff);
        put_room(marker->entry, *marker);
    }
}

void obj_editor_hotel_room_controller::put_room(Record entry, Marker& marker) {
    const double width = layout_width(entry);
    // The centre moves by half the difference, which holds the inner edge. Going from 2 segments
    // to 4 moves it out by 1, and the new half width of 2 reaches back to the same edge. A room
    // that is only shifted has a difference of 0 here.
    move_outwards(marker, (width - width_at(marker)) / 2);
    entry.set("_x", marker.x);
    entry.set("_width", width);

    // The marker's entry is still the former one, and build_room replaces it below. The free
    // places are renewed after that, since a marker without a room would be destroyed with them.
    delete_room_from_array(marker.entry);
    data.ensure_list("rooms").push_back(entry);
    build_room(marker, entry);
    create_room_add_buttons();
    save_house();
    history_->add_change_to_stack(data);
}

// Finding nothing is normal: a free place has no entry in the house yet, and create_room may have
// taken the entry out already.
void obj_editor_hotel_room_controller::delete_room_from_array(const Record& entry) {
    List rooms = data.list("rooms");
    for (int i = 0; i < rooms.size(); ++i) {
        if (rooms[i].record().is_same(entry)) return rooms.erase(i);
    }
}

// Shift and Alt are read only at this moment, so holding them shows the places beyond the limit
// from the next change on.
void obj_editor_hotel_room_controller::create_room_add_buttons() {
    for (Marker& marker : each<Marker>()) {
        if (!marker.room_controller) marker.destroy_now();
    }
    for (const Vec2 place : places_to_add(data.list("rooms"), shift_held() && alt_held())) {
        instance_create<Marker>(place);
    }
}

void obj_editor_hotel_room_controller::on_draw() {
    // The extra segment is half of a centre room two segments wide, from whose edge a side's 8
    // segments are counted.
    constexpr double reach = segment_width * (max_room_width + 1);
    constexpr double lx = room_centre.x - reach - 0.5;
    constexpr double rx = room_centre.x + reach - 0.5;
    const Rect shown = view().camera;
    if (shown.left < lx) draw_rect({shown.left, shown.top, lx, shown.bottom}, colors::red, 0.7);
    if (shown.right > rx) draw_rect({rx, shown.top, shown.right, shown.bottom}, colors::red, 0.7);
}
