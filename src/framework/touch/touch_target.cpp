/*
 * Moves a target with the finger by the offset measured at the press, so it does not jump; the
 * callback kind runs that first, then its hook.
 */
#include "framework/touch/touch_target.hpp"

void obj_drag::on_press() {
    md = true;
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
}

void obj_drag::on_step() {
    if (md) set_position(mt_mouse() + Vec2{md_x, md_y});
}

void obj_drag::on_global_release() {
    md = false;
}

void obj_drag_callback::on_press() {
    obj_drag::on_press();
    callback_OnDragStart();
}

void obj_drag_callback::on_step() {
    obj_drag::on_step();
    callback_OnDrag();
}

void obj_drag_callback::on_global_release() {
    obj_drag::on_global_release();
    callback_OnDragEnd();
}
