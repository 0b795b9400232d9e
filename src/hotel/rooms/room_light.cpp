/*
 * Eases a black shade over a room towards the strength that its curtains and lamps call for.
 */
#include "hotel/rooms/room_light.hpp"

#include "engine/graphics/draw.hpp"

void obj_room_light::set_str(const LightSources& sources) {
    if (sources.curtains == 0) return;
    // Two curtains, one closed, and lamplight 0.5 give (1 - 0.5) / 2 = 0.25 of the maximum, an
    // opacity of 0.0625.
    next_light_str = clamp((sources.closed_curtains - sources.lamplight) / sources.curtains, 0, 1) * max_light_str;
}

void obj_room_light::on_step() {
    cur_light_str = mix(cur_light_str, next_light_str, 0.2);
    // Covering a fifth of the gap each step never quite arrives, so the last sliver is jumped.
    if (nearly(cur_light_str, next_light_str)) cur_light_str = next_light_str;
}

void obj_room_light::on_draw() {
    if (cur_light_str > 0) draw_rect(area, colors::black, cur_light_str);
}
