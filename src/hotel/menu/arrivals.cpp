/*
 * Runs the cars and the people they bring, from the street to the hotel's door. A guest car
 * brakes, releases its rider and drives on; the rider walks left, turns up into the doorway and is
 * destroyed inside. The first guest to reach the door opens it, and the end of that animation sets
 * waiting drivers walking. When no guest is left, the door closes and the menu's screen lock goes.
 */
#include "hotel/menu/arrivals.hpp"

#include <utility>

#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sound.hpp"
#include "framework/sound/sounds.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "hotel/menu/menu_scene.hpp"
#include "hotel/upcalls.hpp"

namespace {

constexpr Vec2 rider_scale = both(0.2);
constexpr std::string_view riding_animation = "idle_03";

}  // namespace

int random_car_type() {
    return dice().integer(0, 2);
}

int random_guest_type() {
    return dice().integer(0, 9);
}

// A guest counts from the creation of the car, since the rider exists while still aboard, until
// destroyed inside the door. Drivers of passing cars are another class and are not counted.
bool is_guest_arriving(int guest_type) {
    return each<obj_menu_guest_pers>().first_where([&](const MenuRider& guest) { return guest.type == guest_type; });
}

void obj_menu_door::on_create() {
    set_image(loadSprite("menu/menu.json", "spr_menu_door"));
    skeleton().play("idle_close");
    porch_ = loadSprite("menu/hotel2.png", "spr_menu_hotel2");
}

void obj_menu_door::open() {
    if (!skeleton().is_playing("idle_close")) return;
    snd(snd_menu_front_door);
    skeleton().play("open");
}

void obj_menu_door::close() {
    snd(snd_menu_front_door).set_pitch(0.75);
    skeleton().play("close");
}

void obj_menu_door::on_animation_end() {
    if (skeleton().is_playing("close")) skeleton().play("idle_close");
    if (!skeleton().is_playing("open")) return;
    skeleton().play("idle_open");
    // Drivers still aboard are invisible and are passed over, so none walks off while being drawn
    // in a car.
    for (obj_menu_driver& driver : each<obj_menu_driver>()) {
        if (driver.visible) driver.start_walking();
    }
}

void obj_menu_door::on_draw() {
    draw_self();
    draw_image(porch_, {.at = {519, 397}});
}

void MenuRider::dress_as(int guest_type) {
    type = guest_type;
    visible = false;
    scale = rider_scale;
    set_image(guest_skeleton(type));
    skeleton().set_skin(guest_skin(type));
    skeleton().play(riding_animation);
}

void MenuRider::start_walking() {
    spd = 3;
    skeleton().play("move1");
}

void MenuRider::on_step() {
    constexpr Rect doorway{480, 400, 570, 510};
    if (!visible) return;
    if (x <= doorway.left) {
        // Destroyed before on_inside, whose search for remaining guests would otherwise find this
        // one and never see the last guest arrive.
        destroy_now();
        return on_inside();
    }
    x -= spd;
    if (!go_in) {
        go_in = x < doorway.right;
        if (go_in) on_reach_door();
    } else if (y > doorway.bottom) {
        // At speed 3 the way from x 570 to 480 takes 30 steps, with a climb of 2.7 in each. A
        // rider starts at depth car_depth + 1 = -3, so the added 2 gives -1, behind the hotel at
        // -2.
        y -= 0.9 * spd;
        // Over the threshold, they pass behind the facade.
        if (y <= doorway.bottom) depth += 2;
    }
}

void obj_menu_guest_pers::get_out() {
    MenuRider::get_out();
    start_walking();
}

void obj_menu_guest_pers::on_reach_door() {
    for (obj_menu_door& door : each<obj_menu_door>()) door.open();
}

void obj_menu_guest_pers::on_inside() {
    if (the<obj_menu_guest_pers>()) return;
    for (obj_menu_door& door : each<obj_menu_door>()) door.close();
    for (obj_menu_control& menu : each<obj_menu_control>()) instance_destroy(menu.scr_locker);
}

// Car types count from 0 and files from 1, so type 0 loads car1.json. The image is set before the
// rider is seated, because seat() reads the car's driver bone; the closing move(x) leaves the car
// where it is and places the rider.
void obj_menu_car::car_init(int car_t, int pers_t) {
    const std::string number = number_text(car_t + 1);
    set_image(loadSprite("menu/cars/car" + number + ".json", "spr_menu_car_" + number));
    skeleton().play("drive");
    pers = create_rider();
    pers->dress_as(pers_t);
    move(x);
}

MenuRider& obj_menu_car::create_rider() {
    return instance_create<obj_menu_driver>(position(), depth + 1);
}

Vec2 obj_menu_car::seat() const {
    return position() + skeleton().bone_position("driver").value_or(Vec2());
}

void obj_menu_car::move(double new_x) {
    x = new_x;
    if (pers) pers->set_position(seat() + Vec2{5, -5});
}

void obj_menu_car::out() {
    if (!pers) return;
    // Emptied as the rider leaves, so a second call does nothing and destroying the car no longer
    // destroys somebody on foot.
    std::exchange(pers, nullptr)->get_out();
    snd(snd_menu_open_car_doors);
}

void obj_menu_car::on_step() {
    if (!std::exchange(_sound_played, true)) snd(snd_menu_approaching_car);
}

void obj_menu_car::on_draw() {
    if (pers) pers->draw_self();
    draw_chauffeur();
    draw_self();
}

MenuRider& obj_menu_guest_car::create_rider() {
    return instance_create<obj_menu_guest_pers>(position(), depth + 1);
}

void obj_menu_guest_car::on_step() {
    obj_menu_car::on_step();
    // From speed 10, steps of 0.5 bring the car to rest in 20 steps and 95 pixels. Halves are
    // exact in binary, so the test for 0 below is met. With the rider gone this condition fails,
    // and the car picks up speed again.
    if (pers && x - cur_speed < braking_x) targ_speed = 0;
    cur_speed += 0.5 * sign(targ_speed - cur_speed);
    move(x - cur_speed);
    if (cur_speed == 0) {
        out();
        targ_speed = cruising_speed;
    }
    if (x < global().view_x - off_screen) destroy_now();
}

void obj_menu_guest_car::draw_chauffeur() const {
    draw_pose(guest_skeleton(chauffeur_type_), riding_animation, guest_skin(chauffeur_type_), 0,
              {.at = seat() + Vec2{3, -3}, .scale = rider_scale});
}
