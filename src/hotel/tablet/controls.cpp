#include "hotel/tablet/controls.hpp"

#include "framework/images/loading.hpp"
#include "framework/sound/sound.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/tablet/tutorial_steps.hpp"
#include "items/decorating/action_buttons.hpp"

namespace {

bool tutorial_allows_catalogue() {
    if (tutorial_over()) return true;
    const bool has_teacher = tutorial_step() >= 0;
    return in_lesson(Tutorial::wish_list) && (!has_teacher || tutorial_step() == decor_step::open_tablet);
}

}  // namespace

void obj_planshet_lentochka::on_create() {
    mt_gui = true;
    mt_enable = false;
    set_image(loadSprite("painting/spr_lent.png", "spr_lent"));
}

void obj_planshet_lentochka::on_press() {
    if (!papa || !tutorial_allows_catalogue() || is_any_item_touched() || is_guest_touched()) return;
    snd(fx_button);
    cleanAvailableButtons();
    papa->open_path();
    if (in_lesson(Tutorial::wish_list)) go_to_tutorial_step(decor_step::lift_icon, 3);
}

void obj_planshet_lentochka::on_path_end() {
    if (std::exchange(turnonafterpath, false)) mt_enable = true;
}

void obj_planshet_return_indicator::on_create() {
    set_image(loadSprite("UI/btn_hotel/btn_box.png", "spr_icon_delete"));
    alpha = 0.6;
}

void obj_planshet_return_indicator::do_signal() {
    const Vec2 down = start_position + Vec2{0, yoff};
    follow_path({{position(), 0.4}, {down, 0.6}, {mix(start_position, down, 0.9), 0.4}, {down, 0.6}}, 25);
}

void obj_planshet_return_indicator::undo_signal() {
    follow_path({{position()}, {start_position}}, 5);
}

void obj_planshet_btn_accept::on_create() {
    set_image(loadSprite("painting/accept.png", "spr_paint_btn_accept"));
}

void obj_planshet_btn_accept::on_press() {
    if (in_lesson(Tutorial::skin)) {
        if (tutorial_step() != skin_step::accept) return;
        for (camera& view_camera : each<camera>()) {
            view_camera.md = false;
            view_camera.velocity = 20;
        }
        go_to_tutorial_step(skin_step::hearts, 6);
    }
    TabletButton::on_press();
}

void obj_planshet_btn_accept::on_click() {
    if (papa) papa->close(true);
}

void obj_planshet_btn_close::on_create() {
    set_image(loadSprite("painting/cancel.png", "spr_paint_btn_close"));
}

void obj_planshet_btn_close::on_click() {
    // The back key can come between the tick's press, which has moved the lesson on, and its click.
    if (in_lesson(Tutorial::skin) && tutorial_step() == skin_step::hearts) return;
    if (papa) papa->close();
}
