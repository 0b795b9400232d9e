/*
 * Holds back presses on a popup button that waits for a rewarded video, and draws its two
 * overlays. Presses, greying and the spinner all ask is_waiting_for_video() anew, so the button
 * wakes as soon as a video can be had.
 */
#include "framework/widgets/popup_button.hpp"

#include "engine/core/clock.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "engine/input/desktop.hpp"
#include "framework/globals.hpp"

namespace {

void draw_spinner(Vec2 at) {
    // Rounding makes the angle jump 36 degrees every 90 ms, so a full turn takes ten jumps or 0.9
    // s.
    const double steps = std::round(game_clock().milliseconds() / 90);
    draw_image(Image::builtin("spr_loading_dots"), {.at = at, .scale = both(0.5), .angle = -36 * steps});
}

}  // namespace

bool obj_dialog_gui_btn::is_waiting_for_video() const {
    return needs_video && !(global().is_network_connected && global().is_has_reward_video);
}

void obj_dialog_gui_btn::on_press() {
    if (alt_held() || !is_waiting_for_video()) obj_gui_btn::on_press();
}

void obj_dialog_gui_btn::on_click() {
    if (callback) callback();
}

void obj_dialog_gui_btn::on_draw_gui() {
    {
        // The shader's scope ends before add_spr and the spinner, which therefore keep their
        // colours.
        const WithShader greying(is_waiting_for_video() ? "shd_desaturateL" : "");
        draw_self();
        draw_overlay(spr);
    }
    draw_overlay(add_spr);
    if (is_waiting_for_video()) draw_spinner(position());
}

void obj_dialog_gui_btn::draw_overlay(const Overlay& overlay) const {
    draw_image(overlay.image, {position() + overlay.offset * scale, scale, angle, color, alpha});
}
