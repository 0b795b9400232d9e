/*
 * Puts a shade over the screen that catches presses and passes them on as a user event and a
 * callback. On creation the locker places itself in front of every instance, and the factories
 * then overwrite its depth, tint or opacity. Which of the two draw passes paints the shade depends
 * on shades_room.
 */
#include "framework/widgets/screen_locker.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/world/view.hpp"

void obj_screen_locker::on_create() {
    set_position({});
    set_image(Image::builtin("spr_mask_scr"));
    scale = view().interface_size;
    // It also covers the bars round the port, and an interface layer that grows while it stands.
    hand_set_box = Rect{-10, -10, 10, 10};
    mt_gui = true;

    double front = 999999;
    // A smaller depth is nearer the front: if the frontmost instance is at -200, the locker goes
    // to -210.
    for (const Instance& instance : each<Instance>()) front = std::min(front, instance.depth);
    depth = front - 10;
}

void obj_screen_locker::on_press() {
    send_user_event(obj, ev);
    if (callback) callback();
}

void obj_screen_locker::on_window_resize() {
    // on_draw_gui() takes the size of the shade from scale, so it has to follow the interface.
    scale = view().interface_size;
}

void obj_screen_locker::on_draw() {
    if (shades_room) draw_rect(view().camera, color, shade_alpha);
}

void obj_screen_locker::on_draw_gui() {
    if (!shades_room && shade_alpha > 0) draw_rect(Rect::at(position(), scale), color, shade_alpha);
}

obj_screen_locker& create_locker(double depth) {
    auto& locker = instance_create<obj_screen_locker>();
    locker.depth = depth;
    return locker;
}

obj_screen_locker& create_invisible_locker(double depth) {
    obj_screen_locker& locker = create_invisible_locker();
    locker.depth = depth;
    return locker;
}

obj_screen_locker& create_invisible_locker() {
    auto& locker = instance_create<obj_screen_locker>();
    locker.color = colors::white;
    locker.shade_alpha = 0;
    return locker;
}
