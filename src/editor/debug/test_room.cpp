/*
 * Sets one obj_pers before the picture from menu/test.png, and answers either Alt key with an
 * obj_menu_transition, unless one is already there.
 */
#include "editor/debug/test_room.hpp"

#include "framework/images/loading.hpp"
#include "guests/guest/guest.hpp"
#include "hotel/floor/window_zoom.hpp"

void obj_test_room::on_create() {
    set_image(loadSprite("menu/test.png", "spr_menu_test"));
    instance_create<obj_pers>({512, 500}, -10);
}

void obj_test_room::on_key_pressed(Key key) {
    const bool is_alt = key == Key::left_alt || key == Key::right_alt;
    if (is_alt && !the<obj_menu_transition>()) instance_create<obj_menu_transition>({}, -10, Zoom::out_to_menu);
}
