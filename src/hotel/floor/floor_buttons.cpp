/*
 * Provides the buttons of a suite: one that leads out and one that switches the camera's zoom. A
 * tap, the back key or the end of the day only marks the home button as leaving; the departure
 * itself waits for a later step in which no transition is running. Once a second the home button
 * also checks whether to show its wish marker. The zoom button changes nothing but a stored flag,
 * which the camera reads on each step that it zooms.
 */
#include "hotel/floor/floor_buttons.hpp"

#include "engine/graphics/draw.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/floor/window_zoom.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/upcalls.hpp"
#include "items/item/item.hpp"

namespace {

constexpr double slide_speed = 7;
constexpr int wish_alarm = 0;

bool is_guest_waiting(int suite) {
    // A pending wish counts as well as a chosen one.
    return guest_of(suite) && has_room_wish(suite);
}

bool are_only_others_waiting() {
    // A wish in this suite hides the marker, whatever guests elsewhere want.
    if (is_guest_waiting(current_suite())) return false;
    for (int suite = 0; suite < room_cnt; ++suite) {
        if (is_suite_open(suite) && is_guest_waiting(suite)) return true;
    }
    return false;
}

void clear_interface() {
    for (const char* kind :
         {"obj_btn_home", "obj_coin_indicator", "obj_paint_controller", "obj_mood_scale_room",
          "obj_time_indicator_room", "obj_planshet_return_indicator", "obj_wish_list_dlg", "obj_btn_change_cam_mode"}) {
        each(Kind::named(kind)).destroy_all();
    }
}

void leave_floor() {
    // Done first, while the view still stands where the player left it.
    room_exit_coords_remember();
    for (obj_planshet& tablet : each<obj_planshet>()) {
        tablet.close();
        tablet.destroy_now();
    }
    // Ends drags as if the finger had been lifted, before the room is left.
    for (obj_item& item : each<obj_item>()) item.on_global_release();
    clear_interface();

    if (in_room(rm_debug_house_loading)) {
        // The picture is requested only after clear_interface has been told to remove the buttons
        // and indicators.
        create_screanshot_current_position();
        instance_create<obj_menu_transition>({}, -10, Zoom::out_to_menu);
        fade_out_guests();
    } else if (!in_room(rm_menu)) {
        room_goto_ext(rm_menu, Transition::fade, true);
    }
}

}  // namespace

void obj_btn_home::on_create() {
    set_image(loadSprite("UI/btn_hotel/home.png", "spr_btn_home_hotel"));
    track_back_key = true;
    // The first check comes almost at once; on_alarm then sets the alarm again for each following
    // second.
    alarm[wish_alarm] = 1;
    // The day may have ended on the way here, when there was no button to tell.
    is_leaving_ = global().day_end && in_room(rm_debug_house_loading);
}

void obj_btn_home::hide() {
    // Measured from the starting position and not the present one, so repeated calls do not push
    // the button further away.
    start_move_by_curve(slide_speed, start_position - Vec2{0, 128});
}

void obj_btn_home::show() {
    start_move_by_curve(slide_speed, start_position);
}

void obj_btn_home::on_begin_step() {
    // The flight into the suite has to land before the one out of it starts.
    if (is_leaving_ && !the<obj_menu_transition>()) leave_floor();
}

void obj_btn_home::on_alarm(int) {
    wish_flag = are_only_others_waiting();
    alarm[wish_alarm] = seconds(1);
}

void obj_btn_home::on_step() {
    obj_gui_btn::on_step();
    if (is_move_by_curve) move_by_curve();
}

void obj_btn_home::on_draw_gui() {
    draw_self();
    if (!wish_flag) return;
    Stamp marker = stamp();
    // The offset grows with the button, so the marker keeps its place on it: at half size it is
    // 22.5 and -10.
    marker.at += Vec2{45, -20} * scale;
    draw_image(Image::builtin("spr_marker_wish"), marker);
}

void obj_btn_change_cam_mode::on_create() {
    set_image(Image::builtin("spr_change_cam_mode"));
    scale = both(0.8);
    // The flag serves as the frame number, 0 for the close view and 1 for the whole storey.
    image_frame = global().hotel_data.flag("camera_mode");
}

void obj_btn_change_cam_mode::on_click() {
    const bool is_on = !global().hotel_data.flag("camera_mode");
    global().hotel_data.set("camera_mode", is_on);
    image_frame = is_on;
}
