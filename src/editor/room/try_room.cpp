/*
 * Opens one room file in a debug room with the game's own room controller. The path travels in
 * RoomTry, a global that start_room_try fills before the change of room and the loader reads in
 * on_create. If the debug room is entered without start_room_try, the default path applies.
 */
#include "editor/room/try_room.hpp"

#include "editor/debug/overlay.hpp"
#include "engine/core/globals.hpp"
#include "engine/storage/storage.hpp"
#include "framework/helpers/log.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "framework/rooms/room_change.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "items/placement/placement.hpp"

namespace {

struct RoomTry {
    std::string path_to_test_room = "rooms/debug/room_room_test_quests.json";
};

}  // namespace

void start_room_try(std::string path) {
    globals<RoomTry>().path_to_test_room = std::move(path);
    // Set before the room is left, so that the editor's scene is still there on return.
    set_room_persistent(true);
    room_goto_ext(rm_debug_room_loading, Transition::fade, false);
    if (auto* tools = the<obj_persistent_debug>()) tools->have_peristent = true;
}

void obj_debug_room_loader_controller::on_create() {
    instance_create<obj_debug_items_debug_drawer>();
    instance_create<camera>();
    instance_create<obj_item_position_manager>();
    auto& room = instance_create<obj_room_controller>(room_centre);

    const std::string& path = globals<RoomTry>().path_to_test_room;
    // A missing file is logged, and the room controller stays without init.
    if (storage().exists(path)) {
        room.init(path);
    } else {
        sd("No Room by path : " + path);
    }
}
