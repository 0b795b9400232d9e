/*
 * Gives the painting tablet's buttons their pictures and passes their clicks on to the screen that
 * made them: a paint blob sets its selected_color, the other two accept or close. While the paint
 * lesson runs, they also move its steps and refuse input that would break their order. The click
 * handlers test screen first, since the buttons hold only a reference to it.
 */
#include "hotel/painting/paint_buttons.hpp"

#include "engine/graphics/draw.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sounds.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "hotel/upcalls.hpp"
#include "items/kinds/furniture.hpp"
#include "items/tutorial_steps.hpp"

void obj_paint_btn_palitra::on_create() {
    set_image(loadSprite("painting/colors.png", "spr_paint_btn_palitra"));
    tint = palitra[ind];
}

Sound obj_paint_btn_palitra::press_sound() const {
    return snd_paint_bubble;
}

void obj_paint_btn_palitra::on_click() {
    if (!screen || screen->is_closing()) return;
    screen->selected_color = ind;

    if (!in_lesson(Tutorial::paint)) return;
    // A wrong colour sends the lesson back to picking. The right one moves it on only from that
    // step, so picking it again later changes nothing.
    if (ind != wished_paint_color()) {
        go_to_tutorial_step(paint_step::pick_color);
    } else if (tutorial_step() == paint_step::pick_color) {
        go_to_tutorial_step(paint_step::scrub);
    }
}

void obj_paint_btn_palitra::on_draw_gui() {
    const bool is_selected = screen && screen->selected_color == ind;
    // The underlay, which lights up round the chosen colour.
    const Image podloshka = loadSprite("painting/shadow.png", "spr_paint_btn_podl");
    draw_image(podloshka,
               {.at = position(), .scale = both(1.1), .tint = is_selected ? Color{255, 160, 64} : colors::white});
    draw_self();
    draw_image(loadSprite("painting/light.png", "spr_paint_btn_palitra_light"),
               {.at = position() - image().size() * scale / 4, .scale = both(0.5)});
}

void obj_paint_btn_accept::show_whether_last(bool is_last) {
    set_image(is_last ? loadSprite("painting/accept.png", "spr_paint_btn_accept")
                      : loadSprite("painting/next.png", "spr_paint_btn_next"));
    // The arrow's picture is turned by a quarter. The tick is shown upright, so the angle has to
    // be set back along with the picture.
    angle = is_last ? 0 : -90;
}

void obj_paint_btn_accept::on_press() {
    if (in_lesson(Tutorial::paint)) {
        // Returning here also keeps the press from the base class. At the right step the lesson
        // moves on with the press, before the click that accepts.
        if (tutorial_step() != paint_step::accept) return;
        go_to_tutorial_step(paint_step::hearts, 6);
        set_touch_of_all<obj_item_furniture>(false);
    }
    PaintButton::on_press();
}

void obj_paint_btn_accept::on_click() {
    if (screen) screen->accept();
}

void obj_paint_btn_close::on_create() {
    set_image(loadSprite("painting/cancel.png", "spr_paint_btn_close"));
    track_back_key = true;
}

void obj_paint_btn_close::on_click() {
    if (!screen || screen->is_closing()) return;
    // The back key can come between the tick's press, which has moved the lesson on, and its click.
    if (is_tutorial_at(Tutorial::paint, paint_step::hearts)) return;
    screen->close(false);
    if (in_sofa_lesson()) go_to_tutorial_step(first_lesson_step);
}
