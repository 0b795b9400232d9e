/*
 * Gives a box's buttons their press and look, and helps to place elements in layout mode. While
 * one is dragged, `snap` runs after each move and pulls it onto a nearby line, and `draw_guides`
 * shows that line in red. Buttons line up with one another, other elements with the middle of the
 * room.
 */
#include "dialogs/boxes/elements.hpp"

#include "dialogs/boxes/modal_box.hpp"
#include "engine/graphics/draw.hpp"

namespace {

bool lines_up(double a, double b) {
    return std::abs(a - b) < 10;
}

bool is_near_middle(double x) {
    return std::abs(x - room_centre.x) < 15;
}

}  // namespace

void obj_dlg_btn::on_click() {
    if (use) use();
}

void obj_dlg_btn::on_draw() {
    tint = dev_mode ? colors::green : colors::white;
    draw_self();
    draw_image(spr, {.at = position(), .tint = box_text_color, .alpha = alpha});
}

void obj_dlg_btn::snap() {
    // The axes snap separately: a y of 205 near a button at 200 becomes 200, whatever the x. The
    // loop also meets this button itself, which changes nothing.
    for (const obj_dlg_btn& other : each<obj_dlg_btn>()) {
        if (lines_up(y, other.y)) y = other.y;
        if (lines_up(x, other.x)) x = other.x;
    }
}

void obj_dlg_btn::draw_guides() const {
    for (const obj_dlg_btn& other : each<obj_dlg_btn>()) {
        if (&other == this) continue;
        if (lines_up(y, other.y) || lines_up(x, other.x)) draw_line(position(), other.position(), colors::red);
    }
}

void CentredElement::snap() {
    if (is_near_middle(x)) x = room_centre.x;
}

void CentredElement::draw_guides() const {
    if (is_near_middle(x)) draw_line({room_centre.x, 0}, {room_centre.x, 512}, colors::red);
}
