/*
 * Plays the bounce between a press and its click, and builds the buttons on it. A press only
 * starts the motion; each step advances it, and the last one ends the bounce and sends the click
 * as a user event, so a click sent from elsewhere takes the same path. Kinds that answer
 * `reload_texts` pass other events on, or their clicks would be lost.
 */
#include "framework/widgets/button.hpp"

#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/images/text_images.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sound.hpp"
#include "framework/upcalls.hpp"

void BouncingTarget::on_press() {
    // A second press would take the shrunken scale for the resting one.
    if (btn_pos != 0) return;
    btn_pos = btn_delta_pos;
    btn_start_scale = scale.x;
    btn_end_scale = 0.95 * btn_start_scale;
}

void BouncingTarget::on_step() {
    if (btn_pos == 0) return;
    btn_pos += btn_delta_pos;
    if (at_least(btn_pos, 1)) btn_pos = 1;
    // With a start scale of 1 this gives 0.95 at btn_pos 0.5 and 1 again at btn_pos 1.
    scale = both(mix(btn_start_scale, btn_end_scale, 1 - std::abs(2 * btn_pos - 1)));
    if (btn_pos < 1) return;

    btn_pos = 0;
    // obj_btn switches touch back on here, before the click, so whatever the click switches off
    // stays off.
    on_bounce_end();
    on_user_event(user_event::click);
}

void BouncingTarget::on_room_start() {
    if (btn_auto_align) align_ui(*this, btn_align_type);
}

void BouncingTarget::on_user_event(int event) {
    if (event == user_event::click) on_click();
}

void obj_btn::on_press() {
    if (btn_frozen) return;
    if (btn_pos == 0) {
        snd(press_sound());
        BouncingTarget::on_press();
        btn_frozen = true;
    }
    for (obj_btn& other : each<obj_btn>()) {
        if (&other != this) other.mt_enable = false;
    }
}

Sound obj_btn::press_sound() const {
    return fx_button;
}

void obj_btn::on_bounce_end() {
    set_touch_of_all<obj_btn>(true);
    btn_frozen = false;
}

void obj_btn::on_destroy() {
    // A button destroyed in mid-bounce never reaches on_bounce_end, and the others would stay off.
    set_touch_of_all<obj_btn>(true);
}

void obj_common_btn::on_click() {
    if (callback) callback();
}

void obj_common_btn::on_user_event(int event) {
    if (event != user_event::reload_texts) return obj_btn::on_user_event(event);
    const std::string name = text_spr_path + global().current_mod;
    text_spr = loadSprite(name + ".png", name);
}

void obj_common_btn::on_draw() {
    const WithShader greying(desaturate_flag ? "shd_desaturateL" : "");
    draw_self();
    Stamp label = stamp();
    // Scaled, so the label keeps its place during the bounce: an offset of 40 becomes 38 at 0.95.
    label.at += Vec2{text_x_off, text_y_off} * scale;
    draw_image(text_spr, label);
}

obj_common_btn_text::~obj_common_btn_text() {
    image().free();
}

void obj_common_btn_text::on_click() {
    if (callback) callback();
}

void obj_common_btn_text::on_user_event(int event) {
    if (event != user_event::reload_texts) return obj_btn::on_user_event(event);
    image().free();
    set_image(ums_resize(20, get_text(text_key), TextLook::link, 300, 30));
}

obj_gui_btn::obj_gui_btn() {
    mt_gui = true;
    btn_auto_align = false;
}

void obj_gui_btn::on_step() {
    obj_btn::on_step();
    if (in_room(rm_room_editor)) visible = !room_editor_hides_interface();
}

void obj_btn_close::on_create() {
    btn_auto_align = false;
    set_image(Image::builtin("spr_btn_close"));
}
