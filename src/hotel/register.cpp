/*
 * Makes the hotel's object kinds and rooms known to a World. Three local helpers add kinds to one
 * shared KindRegistry, grouped by where they are used: the floor, the menu, and the tablet with
 * its decorating screens. The public function hands the world's own registry to them by reference,
 * then pairs two room ids with the functions that build those rooms.
 */
#include "hotel/register.hpp"

#include "engine/world/world.hpp"
#include "framework/rooms/rooms.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/floor/floor_scene.hpp"
#include "hotel/floor/window_zoom.hpp"
#include "hotel/menu/facade.hpp"
#include "hotel/menu/menu_scene.hpp"
#include "hotel/menu/scenery.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "hotel/rooms/house_controller.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "hotel/rooms/wall_slices.hpp"
#include "hotel/tablet/decor_spawner.hpp"
#include "hotel/tablet/skin_changer.hpp"
#include "hotel/tablet/tablet.hpp"

namespace {

void register_floor(KindRegistry& kinds) {
    // The presence of this kind is how obj_room_controller recognises the floor scene; without an
    // instance of it, a room controller starts and stops the sound session itself.
    kinds.add<obj_debug_house_loader_controller>();
    kinds.add<obj_house_controller>();
    kinds.add<obj_room_controller>();
    kinds.add<obj_room_light>();
    // Only the two concrete slices are listed, because their base WallSlice has a protected
    // constructor and cannot be made by itself.
    kinds.add<obj_debug_between_room_wall_back>();
    kinds.add<obj_debug_between_room_wall_front>();
    kinds.add<camera>();
    kinds.add<obj_btn_home>();
    kinds.add<obj_btn_change_cam_mode>();
    kinds.add<obj_menu_transition>();
}

void register_menu(KindRegistry& kinds) {
    kinds.add<obj_bg>();
    kinds.add<obj_menu_control>();
    kinds.add<obj_menu_btn_settings>();
    kinds.add<obj_menu_btn_next_day>();
    kinds.add<obj_menu_night_sky>();
    kinds.add<obj_menu_trees>();
    kinds.add<obj_menu_hotel>();
    kinds.add<obj_menu_lock>();
    kinds.add<obj_menu_door>();
    kinds.add<obj_menu_car>();
    kinds.add<obj_menu_driver>();
    kinds.add<obj_menu_guest_car>();
    kinds.add<obj_menu_guest_pers>();
}

void register_tablets(KindRegistry& kinds) {
    kinds.add<obj_planshet>();
    kinds.add<obj_planshet_icon>();
    kinds.add<obj_planshet_lentochka>();
    kinds.add<obj_planshet_return_indicator>();
    kinds.add<obj_planshet_btn_accept>();
    kinds.add<obj_planshet_btn_close>();
    kinds.add<obj_decor_spawner_controller>();
    kinds.add<obj_skin_changer_controller>();
    kinds.add<obj_paint_controller>();
    kinds.add<obj_paint_btn_palitra>();
    kinds.add<obj_paint_btn_accept>();
    kinds.add<obj_paint_btn_close>();
}

}  // namespace

void register_hotel(World& world) {
    register_floor(world.kinds);
    register_menu(world.kinds);
    register_tablets(world.kinds);
    // The builder is passed as a function and is not run here. Despite its name, this room id is
    // the one that gets the hotel floor.
    world.add_room(rm_debug_house_loading, build_floor_room);
    world.add_room(rm_menu, build_menu_room);
}
