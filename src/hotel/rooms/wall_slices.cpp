/*
 * Draws the dividing walls between rooms with a false perspective that follows the camera. Each
 * step turns the slice's distance from the view's centre into `pos`; drawing blends every vertex
 * between two x positions by that value and sends the result out as a triangle strip. One side
 * face is drawn, then the edge over it. Two constant shapes supply the vertices and picture names
 * for the back and front slices, and the side colours come from the nearest wall items.
 */
#include "hotel/rooms/wall_slices.hpp"

#include <string>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/input/desktop.hpp"
#include "engine/world/view.hpp"
#include "items/depth_layers.hpp"
#include "items/kinds/furniture.hpp"

namespace {

// clang-format off
constexpr WallSlice::Vertex back_wall[] = {
    {-11, -35,   0, {0, 0}},     {-11,   7,   0, {0.661, 0}},
    {-11, -35, 149, {0, 0.231}}, {-11,   7, 149, {0.661, 0.231}},
    {-11, -35, 149, {0, 0.231}}, {-11,  -2, 149, {0.5,   0.231}},
    {-11, -35, 153, {0, 0.237}}, {-11,  -5, 153, {0.451, 0.237}},
    {-11, -35, 161, {0, 0.249}}, {-11,  -9, 161, {0.403, 0.249}},
    {-11, -35, 171, {0, 0.265}}, {-11, -10, 171, {0.387, 0.265}},
    {-11, -35, 645, {0, 1}},     {-11, -10, 645, {0.387, 1}},
};
// Two rows share the height 149, which makes the outline step sideways there instead of sloping.
// The v coordinate is `_y` / 645, for example 149 / 645 = 0.231, so a changed height needs a
// changed v.
constexpr WallSlice::Vertex arch_points[] = {
    {-11,   6,   0, {0, 0}},     {11, 28,   0, {1, 0}},
    {-11,   6, 149, {0, 0.231}}, {11, 28, 149, {1, 0.231}},
    {-11,  -3, 149, {0, 0.231}}, {11, 19, 149, {1, 0.231}},
    {-11,  -6, 153, {0, 0.237}}, {11, 16, 153, {1, 0.237}},
    {-11, -10, 161, {0, 0.249}}, {11, 12, 161, {1, 0.249}},
    {-11, -11, 171, {0, 0.265}}, {11, 11, 171, {1, 0.265}},
    {-11, -11, 645, {0, 1}},     {11, 11, 645, {1, 1}},
};
constexpr WallSlice::Vertex front_wall[] = {
    {-11, 5,   0, {0, 0}}, {-11, 28,   0, {1, 0}},
    {-11, 5, 800, {0, 1}}, {-11, 28, 800, {1, 1}},
};
constexpr WallSlice::Vertex slice_points[] = {
    {-12, 27,   0, {0, 0}}, {12, 48,   0, {1, 0}},
    {-12, 27, 800, {0, 1}}, {12, 48, 800, {1, 1}},
};
// clang-format on

constexpr WallSlice::Shape back_shape{-10, back_wall, "", arch_points, "spr_new_arch"};
// A slice keeps a reference to its shape, and the shape only views its vertex table, so both must
// outlive every slice, as these constants do.
constexpr WallSlice::Shape front_shape{-130, front_wall, "_front", slice_points, "spr_new_wall_slice"};
constexpr double wall_thickness = 22;

/// By the number in the name of a wall's picture.
constexpr std::string_view wall_colors[] = {"grey", "blue2", "violet", "blue", "yellow", "green", "red"};

// The position in wall_colors is the picture number: "wall_2.png" gives "violet". No wall, or a
// picture outside the list, gives "violet" too.
std::string_view color_of(const obj_item_wall* wall) {
    for (int number = 0; wall && number < std::ssize(wall_colors); ++number) {
        const std::string picture = "sprites\\items\\walls\\wall_" + number_text(number) + ".png";
        if (wall->data.sprite() == picture) return wall_colors[number];
    }
    return "violet";
}

const obj_item_wall* nearest_wall(double x, int side) {
    const obj_item_wall* nearest = nullptr;
    for (const obj_item_wall& wall : each<obj_item_wall>()) {
        // Multiplying by the side lets one test serve both directions. From x 1000 with side 1, a
        // wall at 1300 replaces one at 1700, since (1300 - 1700) * 1 < 0. A wall exactly at x
        // counts for neither side.
        if ((wall.x - x) * side > 0 && (!nearest || (wall.x - nearest->x) * side < 0)) nearest = &wall;
    }
    return nearest;
}

}  // namespace

void WallSlice::on_create() {
    depth = calculate_depth(shape_.depth_level);
    detect_wall();
}

void WallSlice::detect_wall() {
    const obj_item_wall* left = nearest_wall(x, -1);
    const obj_item_wall* right = nearest_wall(x, 1);
    tex_left_wall = side_picture(color_of(left));
    // With no wall to the right, as at the outer end of a row, the left wall's colour serves both
    // faces.
    tex_right_wall = side_picture(color_of(right ? right : left));
}

Image WallSlice::side_picture(std::string_view color) const {
    return Image::builtin("spr_new_wall_" + std::string(color) + std::string(shape_.side_suffix));
}

void WallSlice::on_step() {
    const Rect seen = view().camera;
    // Half a view's width counts as 1: in a view 1600 wide, a slice 200 right of the centre gets
    // 200 / 800 = 0.25. The limit stops the turning at about a third of the way to the view's
    // edge.
    pos = clamp((x - seen.centre().x) / (seen.width() / 2), -0.33, 0.33);
}

void WallSlice::on_draw() {
    if (pos >= 0) {
        draw_face(tex_left_wall, shape_.wall_points, 0);
    } else {
        // For a negative `pos` the blend runs past `_start_x` the other way, which mirrors the
        // face. The shift of 22 carries its fixed edge from -11 to 11, the other side of the wall.
        draw_face(tex_right_wall, shape_.wall_points, wall_thickness);
    }
    draw_face(Image::builtin(shape_.edge_picture), shape_.edge, 0);
}

void WallSlice::draw_face(Image picture, std::span<const Vertex> vertices, double shift) const {
    // The slice's y is the middle of the storey, while vertex heights count down from the ceiling.
    const Vec2 top{x + shift, y - storey_height / 2};
    std::vector<StripPoint> strip;
    for (const Vertex& vertex : vertices) {
        strip.push_back({top + Vec2{mix(vertex._start_x, vertex._final_x, pos), vertex._y}, vertex.uv});
    }
    draw_strip(picture, strip);
}

obj_debug_between_room_wall_back::obj_debug_between_room_wall_back() : WallSlice(back_shape) {}

void obj_debug_between_room_wall_back::on_step() {
    WallSlice::on_step();
    // The base step has just computed `pos` afresh, so the nudge does not build up while a key is
    // held. It is added after the clamp and can exceed that limit slightly.
    if (shift_held()) pos += 0.01 * (key_held(Key::right) - key_held(Key::left));
}

obj_debug_between_room_wall_front::obj_debug_between_room_wall_front() : WallSlice(front_shape) {}
