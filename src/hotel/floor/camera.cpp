/*
 * Moves and zooms the view over a suite. Input and drags only set a velocity or an offset;
 * on_end_step then turns these into the view's box, holds it between the ends of the suite and the
 * storey's height, and zooms. Since the box is rebuilt from the offsets, code that moves the view
 * directly has to change the offsets with it. Limits across the suite come from the rooms, so
 * update_scroll_bounds has to run once they exist. The left edge of the view is remembered for
 * each suite between visits.
 */
#include "hotel/floor/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/input/desktop.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/helpers/log.hpp"
#include "framework/rooms/rooms.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "hotel/rooms/room_controller.hpp"

namespace {

/// The ceiling.
constexpr double camera_minY = room_centre.y - storey_height / 2;
constexpr double max_velocity = 150;
constexpr double max_velocityY = 150;

// The direction is part of the key, so the two suites of a floor keep separate positions.
std::string exit_coords_key() {
    return number_text(global().floor_n) + "_" + number_text(global().floor_dir);
}

}  // namespace

void room_exit_coords_remember() {
    Record& map = global().room_exit_coords_map;
    map.set(exit_coords_key(), global().view_x);
    // Up to and including the eggs lesson, the position is kept in memory but not written to
    // storage.
    if (tutorial_over() || tutorial_stage() > Tutorial::eggs) {
        storage().write_map("misc/room_exit_coords_map.json", map);
    }
}

double room_exit_coords_get() {
    return global().room_exit_coords_map.number(exit_coords_key(), global().view_x);
}

void camera::on_create() {
    mt_global = true;
    mt_gui = true;
    fit_to_view();
    // Has to follow fit_to_view, which sets the offset from the view and would undo the remembered
    // position.
    if (in_room(rm_debug_house_loading)) update_pos();
}

void camera::on_window_resize() {
    // The middle of the view as zoomed now, taken before fit_to_view replaces the size and the
    // offset. With an offset of 200, a width of 1000 and a zoom of 0.2 it is 800; a new width of
    // 1200 then gives an offset of 200.
    const double looked_at = camera_offset_x + start_cam_size.x * (1 + plus_scale) / 2;
    fit_to_view();
    update_scroll_bounds();
    camera_offset_x = clamp(looked_at - global().game_width / 2, camera_min, camera_max);
    set_view_box(Rect::at({camera_offset_x, camera_offset_y}, view().camera.size()));
}

Rect camera::resting_view() const {
    double left = camera_offset_x;
    // Repeats what glide will do, with the same cut-off at 0.1. A velocity of 10 still carries the
    // view 9 + 8.1 + ..., about 89 units.
    for (double speed = velocity * inertia; std::abs(speed) >= 0.1; speed *= inertia) left += speed;
    // It zooms round its middle.
    const Vec2 middle{clamp(left, camera_min, camera_max) + view().camera.width() / 2, cameraY_start};
    // The zoom is taken at its end, fully out or fully in, however far it has got.
    const Vec2 extra = global().game_size() * (takes_in_storey() ? max_scale_y : 0);
    const Vec2 size = global().game_size() + extra;
    const Vec2 corner{clamp(middle.x - size.x / 2, camera_min, camera_max - extra.x),
                      clamp(middle.y - size.y / 2, camera_minY, camera_maxY - extra.y)};
    return Rect::at(corner, size);
}

// Velocity needs no check of its own, as a glide still under way puts the resting corner away from
// the shown one.
bool camera::is_at_rest() const {
    const Rect resting = resting_view();
    const Rect shown = view().camera;
    return !md && distance(resting.corner(), shown.corner()) < 1 && distance(resting.size(), shown.size()) < 1;
}

void camera::bring_into_view(std::span<const Rect> boxes) {
    const Rect resting = resting_view();
    // Whatever the zoom, this much round the middle shows.
    const double width = std::min(resting.width(), view().camera.width());
    std::optional<Rect> held;
    for (const Rect& box : boxes) {
        const Rect together = held ? joined(*held, box) : box;
        // A box that would make the span too wide is skipped, but later ones are still tried. In a
        // width of 1000, boxes at 0 to 100, 900 to 1300 and 300 to 700 give a span of 0 to 700.
        if (together.width() <= width) held = together;
    }
    if (!held) return;
    const double left = resting.centre().x - width / 2;
    // The left edge may lie anywhere from held->right - width to held->left, and the clamp picks
    // the nearest such place. For a span of 1200 to 1500, a width of 1000 and a left edge at 300,
    // the range is 500 to 1200 and the shift 200.
    const double shift = clamp(left, held->right - width, held->left) - left;
    // Velocity is left alone, so a glide goes on and ends shifted by the same amount.
    camera_offset_x += shift;
    set_view_box(view().camera.moved({shift, 0}));
}

void camera::fit_to_view() {
    const Rect box = view().camera;
    change_view(box.size());
    start_cam_size = box.size();
    cameraY_start = box.centre().y;
    camera_maxY = camera_minY + storey_height - box.height();
    // The fraction by which the height must grow to fill the storey: a view of 800 in a storey of
    // 1000 gives 0.25.
    max_scale_y = (storey_height - box.height()) / box.height();
}

void camera::update_pos() {
    camera_offset_x = room_exit_coords_get();
    // Without a stored position room_exit_coords_get gives view_x back, so equality stands for a
    // first visit. Suites on the positive side then start 100 units further right.
    if (nearly(camera_offset_x, global().view_x) && global().floor_dir > 0) camera_offset_x += 100;
}

void camera::update_scroll_bounds() {
    const obj_room_controller* first = the<obj_room_controller>();
    if (!first) return;
    double left = first->x;
    double right = first->x;
    for (const obj_room_controller& room : each<obj_room_controller>()) {
        left = std::min(left, room.area().left);
        right = std::max(right, room.area().right);
    }
    constexpr double corridor_margin = 300;
    // The end farther from x = 0 is the outer one and gets outer_margin; the other gets the
    // corridor's.
    const bool ends_on_left = std::abs(left) > std::abs(right);
    left_bord = left - (ends_on_left ? outer_margin : corridor_margin);
    right_bord = right + (ends_on_left ? corridor_margin : outer_margin);
    camera_min = left_bord;
    // The offset is the view's left edge, so its upper limit lies one view width before the right
    // border.
    camera_max = right_bord - global().game_width;
    sd(camera_min, camera_max);
}

void camera::start_scroll(int pointer) {
    if (!tutorial_over()) return;
    if (equals_to_oneof(current_room(), rm_room_editor, rm_editor_objects, rm_editor_object_in_room)) return;
    md = true;
    mt_devId_p = pointer;
}

void camera::on_global_press() {
    // The interface position is held against things in the room as well, wherever the view is.
    if (each<Instance>().at_point(mt_mouse()).empty()) start_scroll(mt_devId_p);
}

void camera::check_scroll_room(double left, double right, bool& pickuped_in_scroll_zone) {
    // A lesson's things would be left out of sight, and no swipe could bring them back.
    if (!tutorial_over()) return;
    constexpr double edge_zone = 50;
    constexpr double push = 15;
    constexpr double top_speed = max_velocity / 8;
    const bool at_left = left < global().view_x + edge_zone;
    const bool at_right = right > global().view_x_2 - edge_zone;
    if (!at_left && !at_right) {
        pickuped_in_scroll_zone = false;
    } else if (!pickuped_in_scroll_zone) {
        // Called on every step, this outpaces the slowing in glide: from rest the velocity is 15,
        // then 18.75, the cap. The view moves by nine tenths of that.
        velocity = at_left ? std::max(velocity - push, -top_speed) : std::min(velocity + push, top_speed);
    }
}

void camera::on_end_step() {
    if (in_room(rm_room_editor)) return;
    if (md) {
        follow_finger();
    } else {
        glide();
    }
    // When not held, the view is moved without limits or zoom, and its height is taken from the
    // view itself.
    if (!is_held_to_storey) {
        camera_offset_x += velocity;
        return set_view_box(Rect::at({camera_offset_x, view().camera.top + velocityY}, view().camera.size()));
    }
    camera_offset_x = clamp(camera_offset_x + velocity, camera_min, camera_max);
    camera_offset_y = clamp(camera_offset_y + velocityY, camera_minY, camera_maxY);
    zoom();
}

void camera::follow_finger() {
    if (last_touch_) {
        // Last position minus present one, so the room follows the finger: from 500 to 480 the
        // view moves 20 to the right. The first step of a touch only records a position.
        velocity = clamp(last_touch_->x - mt_mouse_x, -max_velocity, max_velocity);
        velocityY = clamp(last_touch_->y - mt_mouse_y, -max_velocityY, max_velocityY);
    }
    last_touch_ = mt_mouse();
}

void camera::glide() {
    // Otherwise the next swipe would be measured from where the last one ended, and the view would
    // jump.
    last_touch_.reset();
    velocity *= inertia;
    if (std::abs(velocity) < 0.1) velocity = 0;
    velocityY = 0;
    // Each step covers 0.09 of the way back to the starting height.
    camera_offset_y = mix(camera_offset_y, cameraY_start - view().camera.height() / 2, inertia / 10);
}

bool camera::takes_in_storey() {
    return global().hotel_data.flag("camera_mode");
}

void camera::zoom() {
    constexpr double pace = 0.08;
    const bool bol_bbol = takes_in_storey();
    plus_scale = bol_bbol ? std::min(plus_scale + pace, max_scale_y) : std::max(plus_scale - pace, 0.0);

    const Vec2 extra = global().game_size() * plus_scale;
    const Vec2 size = global().game_size() + extra;
    const Vec2 growth = size - view().camera.size();
    // Moving the corner by half the growth keeps the middle in place. The upper limits shrink by
    // the extra size, so the enlarged view does not reach past the borders.
    camera_offset_x = clamp(camera_offset_x - growth.x / 2, camera_min, camera_max - extra.x);
    camera_offset_y = clamp(camera_offset_y - growth.y / 2, camera_minY, camera_maxY - extra.y);
    set_view_box(Rect::at({camera_offset_x, camera_offset_y}, size));
}

void camera::change_view(Vec2 size) {
    global().game_width = size.x;
    global().game_height = size.y;
    set_view_box(Rect::centred(view().camera.centre(), size));
    // The offsets are read back because on_end_step places the view by them and would otherwise
    // undo the change.
    camera_offset_x = global().view_x;
    camera_offset_y = global().view_y;
}

// The rest is for developers, on the desktop.

void camera::on_step() {
    if (mouse_button(MouseButton::middle).pressed) last_mouse_ = pointer_on_interface();
    // While shift is held, neither the middle button nor the arrow keys move the view.
    if (shift_held()) return zoom_with_wheel();
    if (mouse_button(MouseButton::middle).held) pan_with_mouse();
    if (!in_room(rm_editor_objects)) camera_offset_x += 30 * (key_held(Key::right) - key_held(Key::left));
}

void camera::zoom_with_wheel() {
    if (mouse_wheel() == 0) return;
    const Rect allowed{start_cam_size.x * min_s, start_cam_size.y * min_s, start_cam_size.x * max_s,
                       start_cam_size.y * max_s};
    // The size is treated as a point and held within a rectangle of allowed sizes, from min_s to
    // max_s times the starting one.
    change_view(allowed.nearest_to(global().game_size() * (mouse_wheel() > 0 ? 0.9 : 1.1)));
}

void camera::pan_with_mouse() {
    const Vec2 shift = (last_mouse_ - pointer_on_interface()) * clamp(global().game_width / ref_width, 1, 8);
    last_mouse_ = pointer_on_interface();
    camera_offset_x += shift.x;
    set_view_box(view().camera.moved(shift));
}

void camera::on_key_pressed(Key key) {
    if (key != Key::keypad0 && key != Key::keypad1) return;
    if (ctrl_held()) setup_view();
    change_view(key == Key::keypad0 ? room_size : Vec2{max_width, max_height});
    // Comes after change_view, which sets this offset from the view.
    camera_offset_x = 0;
}
