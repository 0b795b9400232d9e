/*
 * Turns drags into a clamped offset with inertia and keeps a scrollbar thumb in step with it. A
 * press inside the area starts a scroll; until the release each step takes the velocity from the
 * finger, and afterwards the velocity dies away. The thumb works both ways: dragged, it writes the
 * zone's shift, and otherwise it places itself by reading it.
 */
#include "framework/widgets/scroll_zone.hpp"

#include "engine/graphics/draw.hpp"
#include "engine/input/input.hpp"
#include "engine/world/view.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/upcalls.hpp"

void obj_scroll_zone::on_create() {
    mt_gui = mt_global = true;
    tumb = instance_create<obj_scroll_zone_thumb>({x, y + 45}, depth - 1);
    tumb->zone = this;
}

void obj_scroll_zone::on_destroy() {
    instance_destroy(tumb);
}

void obj_scroll_zone::start_scroll(int pointer) {
    if (pointer < 0 || pointer >= pointer_count) return;
    // The pointer and its position must be set first, because on_global_press() tests them against
    // the area.
    mt_devId_p = pointer;
    set_mt_mouse(pointer_on_interface(pointer));
    on_global_press();
}

void obj_scroll_zone::on_global_press() {
    if (tutorial_over() && area().contains(mt_mouse())) {
        sd("scroll_zone_tap");
        left_pressed = true;
    }
    // The zone now follows this finger wherever it landed, and must not leap by the gap to the last one.
    if (left_pressed) touch_previous = along_axis();
}

void obj_scroll_zone::on_step() {
    if (left_pressed) {
        follow_finger();
    } else {
        glide();
    }
    // The lower bound is max_shift, as it is negative: at -990 with velocity 30 the shift stops at
    // -1000.
    shift = clamp(shift - velocity, max_shift, min_shift);
}

void obj_scroll_zone::follow_finger() {
    stop_camera_drag();
    const double touch_current = along_axis();
    // A finger going from 500 to 470 gives velocity 30, which lowers shift by 30. Without an
    // earlier sample the velocity stays as it was.
    if (touch_previous != 0) velocity = clamp(touch_previous - touch_current, -max_velocity, max_velocity);
    touch_previous = touch_current;
}

void obj_scroll_zone::glide() {
    touch_previous = 0;
    // With inertia 0.93 a velocity of 10 falls below 0.1, and so to 0, after 64 steps.
    velocity *= inertia;
    if (std::abs(velocity) < 0.1) velocity = 0;
}

void obj_scroll_zone::on_draw_gui() {
    if (debug) draw_rect_outline(area(), colors::white);
}

void obj_scroll_zone_thumb::on_create() {
    mt_gui = true;
    spr_line = loadSprite("painting/scrollbar.png", "spr_paint_scrollbar");
    set_image(loadSprite("painting/scrollbar_0.png", "spr_paint_scrollbar_0"));
    const double scrollbar_length = spr_line.height();
    const double indicator_length = image().height();
    empty_space = scrollbar_length - indicator_length;
}

void obj_scroll_zone_thumb::on_step() {
    if (!md || !zone || empty_space <= 0) return;
    y = clamp(mt_mouse_y + md_y, start_position.y, start_position.y + empty_space);
    // With 200 of travel, a thumb 50 below its start gives a share of 0.25, and so a shift of -250
    // in a range from 0 to -1000.
    zone->shift = mix(zone->min_shift, zone->max_shift, (y - start_position.y) / empty_space);
}

void obj_scroll_zone_thumb::on_end_step() {
    if (!zone) return;
    x = zone->px1 - 20;
    if (md) return;
    const double range = zone->max_shift - zone->min_shift;
    // Equal bounds leave nothing to scroll: the thumb hides, and the division by range below is
    // skipped.
    alpha = nearly(range, 0) ? 0 : 1;
    if (alpha > 0) y = start_position.y + empty_space * (zone->shift - zone->min_shift) / range;
}

void obj_scroll_zone_thumb::on_draw_gui() {
    draw_image(spr_line, {.at = {x, start_position.y + empty_space / 2}, .scale = scale, .alpha = alpha});
    draw_self();
}
