/*
 * Turns the house record into the rooms of one suite, chosen by storey and side. Setting up stores
 * both choices and loads the file; updating then filters the room entries, creates a controller
 * for each match, sorts them from the hall outwards and fixes the walls at the two ends of the
 * row. The choices must be set before an update, because with a side of 0 no entry passes the
 * filter.
 */
#include "hotel/rooms/house_controller.hpp"

#include <algorithm>

#include "engine/storage/paths.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/room.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/text_files.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "hotel/rooms/wall_slices.hpp"
#include "items/records/list_records.hpp"

namespace {

/// A suite is played this much nearer the middle than it lies in the house, which puts its start where the hall is.
constexpr double hall_width = 2 * segment_width;

/// How far from the house's centre column that lies on a side; negative on the other one.
double outwards(double x, int side) {
    // With side -1, a room 2160 left of the centre gives -2160 * -1 = 2160, so larger means
    // further out on either side.
    return (x - room_centre.x) * side;
}

template <class Slice>
void add_slice(obj_room_controller& room, int end) {
    room.doors.emplace_back(instance_create<Slice>({end < 0 ? room.area().left : room.area().right, room.y}));
}

}  // namespace

void obj_house_controller::init(int storey, int side) {
    house_floor = storey;
    house_direct = side;
    load_house();
}

void obj_house_controller::load_house() {
    Record house = HouseData();
    // The file's values are laid over the defaults of HouseData.
    house.merge(get_prefab_data(path));
    update_house(house);
}

void obj_house_controller::save_house() const {
    save_struct(data, path);
}

void obj_house_controller::update_house(Record house) {
    data = std::move(house);
    const int side = house_direct;
    Rooms rooms;
    const List entries = data.list("rooms");
    for (const Value& value : entries) {
        const Record entry = value.record();
        const double house_x = entry.number("_x", room_centre.x);
        // default_height is negative, so storey 2 matches entries that lie two storey heights
        // above room_centre.y.
        if (!nearly(entry.number("_y"), room_centre.y + default_height * house_floor)) continue;
        // An entry without `_x` falls back to the centre, gives 0 here and belongs to neither
        // suite.
        if (outwards(house_x, side) <= 0) continue;
        rooms.push_back(&create_room(entry.text("_path"), {house_x - hall_width * side, room_centre.y}, true));
    }
    // The steps below take the last room of the list, which an empty list does not have.
    if (rooms.empty()) return;

    std::ranges::stable_sort(rooms, {}, [&](const obj_room_controller* room) { return outwards(room->x, side); });
    // Must come before the entrance is added: in a suite of one room the outermost room is also
    // the first, and clearing its slices afterwards would remove the entrance.
    delete_last_doors(rooms);
    add_door_to_start_room(rooms);
    // Slices chose their colours when they were created, while rooms built after them had no walls
    // yet, so they choose again now that all rooms stand.
    for (WallSlice& slice : each<WallSlice>()) slice.detect_wall();
}

obj_room_controller& obj_house_controller::create_room(const std::string& name, Vec2 at, bool loading) {
    auto& room = instance_create<obj_room_controller>(at);
    const std::string file = "saved/" + name;
    if (lies_inside(file, "saved")) {
        if (!storage().exists(file)) sd("AAAAAAAAAAAA NON FIND SAVED ROOM", file);
        room.init(file);
    } else {
        sd("The house names a room outside the saved ones:", name);
        // The empty path keeps this room from ever being saved, and the empty record leaves it at
        // the default width with no items.
        room.init("", Record());
    }
    add_slice<obj_debug_between_room_wall_back>(room, house_direct);
    // A room being loaded is already listed in the house, and adding it again would duplicate its
    // entry.
    if (!loading) {
        data.ensure_list("rooms").push_back(
            Record{{"_x", at.x}, {"_y", at.y}, {"_width", room.room_data.width()}, {"_path", name}});
    }
    return room;
}

void obj_house_controller::delete_last_doors(const Rooms& inside_out) const {
    for (Instance* slice : inside_out.back()->doors) instance_destroy(slice);
    inside_out.back()->doors.clear();
}

void obj_house_controller::add_door_to_start_room(const Rooms& inside_out) const {
    // Moving the suite inwards by hall_width can put a room past the centre; such rooms are
    // skipped, and the entrance goes on the inner end of the first one that is not.
    const auto start = std::ranges::find_if(
        inside_out, [&](const obj_room_controller* room) { return at_least(outwards(room->x, house_direct), 0); });
    if (start == inside_out.end()) return;
    add_slice<obj_debug_between_room_wall_back>(**start, -house_direct);
    add_slice<obj_debug_between_room_wall_front>(**start, -house_direct);
}
