/*
 * Runs the buttons that change the language or lead to and from the language room. A click on a
 * language either applies it at once or asks the room's controller to fetch its voice pack. The
 * settings button only opens the gate on a click; the room change waits for the event that reports
 * the gate as passed.
 */
#include "framework/language/language_buttons.hpp"

#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/services/services.hpp"
#include "framework/globals.hpp"
#include "framework/images/loading.hpp"
#include "framework/language/language_room.hpp"
#include "framework/language/languages.hpp"
#include "framework/rooms/room_change.hpp"
#include "framework/upcalls.hpp"

void obj_btn_lang::on_click() {
    if (!download) return choose_language(locale);
    lang_control* control = the<lang_control>();
    // The order matters: a download is tried only when the device is online and a controller
    // exists. Each of the three failures ends in the same dialog box.
    if (!services().device.online || !control || !control->start_download(locale)) open_dialog_box("no_inet");
}

void obj_btn_lang::on_draw() {
    // Drawn first so that the four shifted copies lie beneath the button and show only around its
    // edge.
    if (blink) draw_glow();

    const bool is_out_of_reach = download && !online;
    const WithShader greying(is_out_of_reach ? "shd_desaturateL" : "");
    const Stamp mark{.at = {x + 80, y}, .scale = scale};
    draw_self();
    if (sel) draw_image(loadSprite("lang/spr_check.png", "spr_sel"), mark);
    if (download) draw_image(loadSprite("lang/spr_download.png", "spr_download"), mark);
    if (is_out_of_reach) draw_image(loadSprite("lang/spr_no_wifi.png", "wifi"), {.at = position(), .scale = both(0.7)});
}

void obj_btn_lang::draw_glow() {
    constexpr Color hl_color = colors::light_grey;
    // The phase wraps at 2 and the opacity is its distance from 1, so it goes from 1 down to 0 and
    // back: phase 0.5 gives 0.5, and so does 1.5.
    hl_alpha = std::fmod(hl_alpha + 0.06, 2);
    const WithShader flat("shd_colf");
    for (const Vec2 offset : {Vec2{4, 4}, {4, -4}, {-4, 4}, {-4, -4}}) {
        draw_self({position() + offset, scale, angle, hl_color, std::abs(hl_alpha - 1)});
    }
}

void obj_btn_loc_back::on_create() {
    set_image(Image::builtin("spr_btn_loc_back"));
    track_back_key = true;
}

void obj_btn_loc_back::on_click() {
    // Without a language there is nothing to go back with, and the back key is held by the same
    // check since it calls this method.
    if (!is_language_chosen()) return;
    services().voice_packs->cancel();
    room_goto_ext(rm_menu, Transition::fade, true);
}

void obj_lang_menu::on_create() {
    scale = both(0.5);
    show_flag();
}

void obj_lang_menu::on_step() {
    obj_btn::on_step();
    // The screen that it stands on can change the language too.
    if (shown_language_ != global().current_mod) show_flag();
}

void obj_lang_menu::show_flag() {
    shown_language_ = global().current_mod;
    // Every flag is loaded under this one name, so the earlier picture has to be forgotten before
    // another path can take the name.
    forget_sprite("spr_lang_menu");
    set_image(loadSprite(flag_path(shown_language_), "spr_lang_menu"));
}

void obj_lang_menu::on_click() {
    captcha(*this, user_event::gate_passed);
}

void obj_lang_menu::on_user_event(int event) {
    if (event != user_event::gate_passed) return obj_btn::on_user_event(event);
    room_goto_ext(rm_langSel, Transition::fade, true);
}
