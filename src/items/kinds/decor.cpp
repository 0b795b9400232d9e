/*
 * Leaves untouchable static decor unplaced at load, and judges the picture wish after a painting's
 * drop.
 */
#include "items/kinds/decor.hpp"

#include "items/upcalls.hpp"

void obj_static_decor::place_at_load() {
    if (mt_enable) obj_item::place_at_load();
}

void obj_dragable_decor::callback_OnDragEnd() {
    obj_item::callback_OnDragEnd();
    if (data.has_tag("painting")) judge_activity_wish("picture");
}
