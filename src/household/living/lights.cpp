/*
 * Switches lamps and curtains on a tap and tells the room to work out its light again. The room's
 * total is built from count_light_source(), which reads the state of each member handed to it, so
 * that state has to change before the room is told.
 */
#include "household/living/lights.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "framework/images/fonts.hpp"
#include "framework/sound/sound.hpp"
#include "hotel/upcalls.hpp"
#include "household/upcalls.hpp"
#include "items/depth_layers.hpp"

namespace {

constexpr double ceiling_y = -112.5;

void change_light_around(const obj_item& item) {
    if (item.parent_room) item.parent_room->change_light();
}

}  // namespace

void count_light_source(const Instance& member, LightSources& sources) {
    // An open curtain still adds to the total, so the share of closed ones can be found. A lamp
    // that is off adds nothing.
    if (const auto* curtain = dynamic_cast<const obj_item_shtore*>(&member)) {
        ++sources.curtains;
        if (curtain->closed) ++sources.closed_curtains;
    } else if (const auto* lamp = dynamic_cast<const obj_item_lamp_parent*>(&member); lamp && lamp->is_on()) {
        sources.lamplight += lamp->light_coef;
    }
}

void obj_item_lamp_parent::onTapCallback() {
    // A lamp in the middle of switching is in neither state, so the tap is dropped.
    if (!rests_on() && !rests_off()) return;
    start_switching(rests_off());
    snd(snd_items_light_switch);
    change_light_around(*this);
}

void obj_item_lamp_ceiling::on_end_step() {
    obj_item_lamp_parent::on_end_step();
    // Puts the collision point on the ceiling line. A point 40 below the lamp's origin gives a y
    // of -152.5.
    y = ceiling_y - furniture_collision_point().y;
    depth = calculate_depth(-100);
}

void obj_item_lava_lamp::on_create() {
    obj_item_lamp_parent::on_create();
    dice().shuffle(color_pool);
}

void obj_item_lava_lamp::init() {
    obj_item_lamp_parent::init();
    skeleton().set_mix(animation_idle_on, animation_tap_off, 1);
}

void obj_item_lava_lamp::change_color() {
    skeleton().set_skin(color_pool[last_color]);
    // `last_color` is the next skin to show. It walks the shuffled pool and wraps round, so no
    // colour returns before the others have had their turn. The pool must not be empty.
    last_color = (last_color + 1) % color_pool.size();
}

void obj_item_lava_lamp::onTapCallback() {
    if (rests_on()) return start_switching(false);
    if (!rests_off()) return;
    start_switching(true);
    change_color();
    change_light_around(*this);
}

void obj_item_lava_lamp::on_animation_end() {
    // While the lamp is lit, each end of its animation brings the next colour. Otherwise the base
    // class finishes the switching.
    if (rests_on()) return change_color();
    obj_item_lamp_parent::on_animation_end();
}

void obj_item_lava_lamp::has_switched(bool on) {
    // Switching on has already told the room in the tap, but the tap that switches off leaves it
    // to this call.
    if (!on) change_light_around(*this);
}

void obj_item_lamp_old::onMeDrawed(DrawMode /*mode*/) {
    draw_text(Font3, turn_on ? "1" : "0", {.at = position()});
}

void obj_item_shtore::init() {
    obj_item::init();
    rest();
}

void obj_item_shtore::onTapCallback() {
    if (is_moving()) return;
    // The flag flips as the movement starts, so the room's light changes with the first frame and
    // not the last.
    closed = !closed;
    skeleton().play(closed ? "close" : "open");
    snd(closed ? snd_items_blind_close : snd_items_blind_open);
    change_light_around(*this);
}

void obj_item_shtore::on_animation_end() {
    // Ends of the resting animation come here too, and they must not count towards the wish.
    if (!is_moving()) return;
    judge_activity_wish("curtain");
    rest();
}
