/*
 * Sets up the scene of one suite and tells what its room is called. A controller creates the
 * camera, the rooms, the decor spawner, the interface and the guest in an order that matters,
 * since later parts read what earlier ones have set. Which suite it is comes from the global floor
 * number and direction. The same controller starts and stops the scene's services with the room
 * and refits the zoom button when the window changes.
 */
#include "hotel/floor/floor_scene.hpp"

#include "engine/core/text.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sound.hpp"
#include "framework/upcalls.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/rooms/house_controller.hpp"
#include "hotel/rooms/room_data.hpp"
#include "hotel/tablet/decor_spawner.hpp"
#include "hotel/upcalls.hpp"
#include "items/placement/placement.hpp"

namespace {

/// Only a view well short of a storey's height has something to gain by zooming out. Made or taken away to suit the
/// window's shape, as entering at that shape would.
void fit_zoom_button() {
    const bool is_wanted = tutorial_over() && global().game_height < 0.9 * max_height;
    obj_btn_change_cam_mode* button = the<obj_btn_change_cam_mode>();
    // The pointer stays set after this, so the next line returns and no new button is made.
    if (button && !is_wanted) instance_destroy(button);
    if (button || !is_wanted) return;
    const Vec2 corner{view().interface_size.x - 80, 140};
    // Placed 80 units from the right edge of the interface, and kept to that edge when its size
    // changes.
    keep_to_edges(&instance_create<obj_btn_change_cam_mode>(corner, -15000), {1, 0});
}

void create_suite() {
    auto& floor_camera = instance_create<camera>({}, 0);
    instance_create<obj_item_position_manager>({}, 0);
    instance_create<obj_house_controller>(room_centre, 0).init(global().floor_n, global().floor_dir);
    // Has to come after the house controller's init, because the bounds are measured from the room
    // controllers and stay unchanged if there are none.
    floor_camera.update_scroll_bounds();
}

void create_interface_and_guest() {
    const double right = view().interface_size.x;
    instance_create<obj_btn_home>(both(64), -15100);
    instance_create(Kind::named("obj_coin_indicator"), {192, 48}, -15594);
    // An empty suite gets neither a character nor a mood scale.
    if (guest_of(current_suite())) {
        instance_create(Kind::named("obj_pers"), {0, character_y_position}, -1);
        keep_to_edges(instance_create(Kind::named("obj_mood_scale_room"), {right - 80, 70}, 0), {1, 0});
    }
    // During the tutorial there is no time indicator and no zoom button.
    if (!tutorial_over()) return;
    keep_to_edges(instance_create(Kind::named("obj_time_indicator_room"), {right - 225, 45}, 0), {1, 0});
    fit_zoom_button();
}

}  // namespace

void build_floor_room() {
    // Comes before the controller, whose camera takes its starting size and height from the view
    // as it is created.
    setup_view();
    instance_create<obj_debug_house_loader_controller>({}, 0);
}

void obj_debug_house_loader_controller::on_create() {
    instance_create(Kind::named("obj_debug_items_debug_drawer"), {}, 0);
    // Precedes the interface because the camera sets game_height, by which fit_zoom_button
    // decides.
    create_suite();
    instance_create<obj_decor_spawner_controller>({}, 0);
    create_interface_and_guest();
    instance_create(Kind::named("obj_scenario_controller"), {}, 0);
}

void obj_debug_house_loader_controller::on_window_resize() {
    fit_zoom_button();
}

void obj_debug_house_loader_controller::on_room_start() {
    ss_start();
}

void obj_debug_house_loader_controller::on_room_end() {
    ss_stop();
    // No advertisement is requested when the room is left because the day has ended.
    if (!global().day_end) request_interstitial();
}

std::string room_get_name_ext(Room room) {
    if (room == rm_menu) return "room_menu";
    if (room != rm_debug_house_loading) return std::string(current_room().name);
    // Floors are numbered from 0 but named from 1: floor_n 2 with a negative direction gives
    // "floor_3_left".
    return "floor_" + number_text(global().floor_n + 1) + (global().floor_dir < 0 ? "_left" : "_right");
}
