#pragma once

#include <span>
#include <string_view>

#include "engine/world/instance.hpp"

/// A dividing wall seen end on. The side that faces the view's centre shows, and widens towards the view's edge.
class WallSlice : public Instance {
public:
    /// A corner of a triangle strip.
    struct Vertex {
        /// From the slice, at `pos` 0 and at 1.
        double _start_x;
        double _final_x;
        /// From the ceiling.
        double _y;
        Vec2 uv;
    };

    struct Shape {
        int depth_level;
        std::span<const Vertex> wall_points;
        /// What follows the colour in the names of the side's pictures.
        std::string_view side_suffix;
        std::span<const Vertex> edge;
        std::string_view edge_picture;
    };

    /// How far it is turned: positive right of the view's centre.
    double pos = 0;
    Image tex_left_wall;
    Image tex_right_wall;

    /// Takes the colours of the nearest walls on either side.
    void detect_wall();

    void on_create() override;
    void on_step() override;
    void on_draw() override;

protected:
    explicit WallSlice(const Shape& shape) : shape_(shape) {}

private:
    Image side_picture(std::string_view color) const;
    void draw_face(Image picture, std::span<const Vertex> vertices, double shift) const;

    const Shape& shape_;
};

/// The wall behind a doorway, with the door frame.
class obj_debug_between_room_wall_back : public WallSlice {
public:
    obj_debug_between_room_wall_back();
    void on_step() override;
};

/// The wall in front of the suite's entrance.
class obj_debug_between_room_wall_front : public WallSlice {
public:
    obj_debug_between_room_wall_front();
};
