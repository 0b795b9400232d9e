/*
 * Sets up the hotel's street and directs what happens in it. Creation builds the interface and the
 * scenery, and each step then looks at shared flags for a finished day or guests to check in,
 * before moving clouds and traffic. Arriving guests share one screen lock, which is made here and
 * removed by the last guest to go inside.
 */
#include "hotel/menu/menu_scene.hpp"

#include <utility>

#include "engine/core/globals.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sound.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/upcalls.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/menu/facade.hpp"
#include "hotel/menu/scenery.hpp"
#include "hotel/upcalls.hpp"

namespace {

void create_interface() {
    constexpr double button_depth = -15500;
    const Vec2 size = view().interface_size;
    instance_create(Kind::named("obj_coin_indicator"), {192, 48}, -15595);
    keep_to_edges(instance_create(Kind::named("obj_time_indicator"), {size.x - 192, 48}, button_depth), {1, 0});
    // Until the tips stage of the tutorial there are neither settings nor next-day buttons, so the
    // player cannot leave the street by them.
    if (tutorial_over() || tutorial_stage() >= Tutorial::tips) {
        instance_create<obj_menu_btn_settings>(both(64), button_depth);
        keep_to_edges(&instance_create<obj_menu_btn_next_day>(size - both(64), button_depth), {1, 1});
    } else if (tutorial_stage() == Tutorial::menu) {
        send_event("other", "new_ftue", "start", 1);
    }
}

void show_day_results() {
    // Cleared first, because on_step() would otherwise open the results again on every step.
    global().day_end = false;
    close_popups();
    instance_create(Kind::named("obj_day_end_win"), view().interface_size / 2, -15595);
}

bool is_entering_suite() {
    return each<obj_menu_hotel>().first_where(
        [](const obj_menu_hotel& facade) { return facade.transition.has_value(); });
}

}  // namespace

void build_menu_room() {
    instance_create(Kind::named("obj_ipromo_control"), {});
    setup_view();
    instance_create<obj_menu_control>(room_centre, 0);
}

void obj_menu_control::on_create() {
    street_ = loadSprite("menu/bg.png", "spr_menu_street");
    lobby_ = loadSprite("menu/hotel3.png", "spr_menu_hotel3");
    create_interface();
    // Greater depths lie further back: the sky is at 1, this object's street at 0, the hotel at
    // -2, cars at -4 and the trees at -5, in front of the traffic.
    instance_create<obj_menu_night_sky>({512, 640}, depth + 1);
    if (!global().debug_pers) global().debug_pers = random_guest_type();
    instance_create<obj_menu_hotel>({519, 277}, -2);
    instance_create<obj_menu_trees>({512, 522}, car_depth - 1);
    if (global().day_end) show_day_results();
}

void obj_menu_control::on_room_start() {
    ss_start();
    snd(snd_menu_urban_noise, true);
}

void obj_menu_control::on_room_end() {
    ss_stop();
}

void obj_menu_control::on_step() {
    // A window opened now would go with the room, and the day's tips with it. The suite sends the player back.
    if (global().day_end && !is_entering_suite()) show_day_results();
    // Reading the flag also clears it, so the guests are brought once. Their riders exist by the
    // end of this call, and the facade goes on hiding their portraits.
    if (std::exchange(global().guest_check_in, false)) check_guests_in();
    globals<Clouds>().drift();
    cars.step();
}

void obj_menu_control::check_guests_in() {
    // Cars start 900, 1250, 1600 and so on beyond the view, 35 steps apart at speed 10. Stopping
    // costs a car about 200 of travel, so the next one comes no nearer than about 150. With no
    // guests there is neither car nor lock.
    double distance = 900;
    for (const int guest_type : get_all_guests()) {
        bring_guest(guest_type, distance);
        distance += 350;
    }
}

void obj_menu_control::bring_guest(int guest_type, double distance) {
    auto& car = instance_create<obj_menu_guest_car>({global().view_x_2 + distance, street_y}, car_depth);
    car.car_init(random_car_type(), guest_type);
    // Later guests reuse the lock that stands, so the one reference is enough to release the
    // screen.
    if (!scr_locker) scr_locker = create_invisible_locker();
}

void obj_menu_control::on_draw() {
    globals<Clouds>().draw();
    draw_across_view(street_, {512, 307});
    draw_image(lobby_, {.at = {519, 447}});
}

void obj_menu_btn_settings::on_create() {
    set_image(loadSprite("UI/btn_hotel/btn_settings_shop.png", "spr_btn_settings_hotel"));
}

void obj_menu_btn_settings::on_click() {
    room_goto_ext(rm_settings_shop, Transition::settings_fade, true);
}

void obj_menu_btn_next_day::on_create() {
    set_image(loadSprite("UI/btn_hotel/btn_next_day_1.png", "spr_btn_next_day"));
}

void obj_menu_btn_next_day::on_press() {
    // While the second suite has to be bought, the press never reaches the base button.
    if (!must_buy_second_suite()) obj_gui_btn::on_press();
}

void obj_menu_btn_next_day::on_click() {
    day_end();
}
