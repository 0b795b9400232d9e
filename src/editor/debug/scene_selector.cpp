/*
 * Lays out buttons for up to 100 scenes in a grid and enters the scene whose button is clicked.
 * The controller takes the rooms, has grid_for choose a scale at which that many buttons fit, and
 * gives each button its place, scale and room. Places run along a row and then on to the next.
 */
#include "editor/debug/scene_selector.hpp"

#include <algorithm>

#include "framework/images/fonts.hpp"
#include "framework/rooms/room_change.hpp"
#include "hotel/floor/camera.hpp"

namespace {

constexpr int most_scenes = 100;

Image button_face() {
    return Image::builtin("spr_btnEmpty");
}

struct ButtonGrid {
    static constexpr double full_scale = 1.5;
    static constexpr double gap = 5;

    double scale = full_scale / 2;

    Vec2 size() const { return button_face().size() * scale; }
    Vec2 pitch() const { return size() + both(gap); }
    // A row of n buttons has n - 1 gaps, so one gap is added to the width: 995 with a pitch of 100
    // holds 10, not 9.
    int columns() const { return static_cast<int>((room_size.x + gap) / pitch().x); }
    int rows() const { return static_cast<int>((room_size.y + gap) / pitch().y); }

    Vec2 centre(int place) const {
        const int row = place / columns();
        return size() * (scale / full_scale) + Vec2{pitch().x * (place % columns()), pitch().y * row};
    }
};

// Each round cuts the scale by a tenth, from 0.75 to 0.675 and on, until rows times columns is
// enough. With no buttons at all it stays at 0.75.
ButtonGrid grid_for(int buttons) {
    ButtonGrid grid;
    while (grid.columns() * grid.rows() < buttons) grid.scale *= 0.9;
    return grid;
}

}  // namespace

void obj_debug_room_btn::on_create() {
    set_image(button_face());
    btn_auto_align = false;
}

void obj_debug_room_btn::on_click() {
    if (rm) room_goto_ext(*rm, Transition::fade, true);
}

void obj_debug_room_btn::on_draw() {
    draw_self();
    if (rm) draw_text(Font3, rm->name, {.at = position(), .scale = scale, .tint = colors::black}, centred_text);
}

void obj_debug_room_controller::on_create() {
    instance_create<camera>({}, 0);
    const std::vector<Room> scenes = all_rooms();
    const int count = std::min(static_cast<int>(scenes.size()), most_scenes);
    const ButtonGrid grid = grid_for(count);
    for (int place = 0; place < count; ++place) {
        auto& button = instance_create<obj_debug_room_btn>(grid.centre(place), depth - 1);
        button.scale = both(grid.scale);
        // The button keeps its own copy, as scenes is gone when this returns.
        button.rm = scenes[place];
    }
}

void Object80::on_user_event(int event) {
    if (event == user_event::click) room_goto_ext(rm_debug, Transition::fade, true);
}
