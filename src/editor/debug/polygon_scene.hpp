#pragma once

#include "editor/debug/overlay.hpp"
#include "framework/touch/touch_target.hpp"

/// A quad whose corners can be cut away. It shows in editor mode only.
class obj_debug_polygon : public Instance, public HasDebugOutlines {
public:
    const Polygon& polygon() const { return polygon_; }
    /// Does nothing unless both have an area.
    void substract_me(const Polygon& subtracter);

    void on_create() override;
    void draw_debug_outlines() const override;

protected:
    /// The target without those of its corners that lie inside the subtracter.
    virtual Polygon subtract_polygons(const Polygon& target, const Polygon& subtracter) const;

private:
    Polygon polygon_;
    /// As it was at first.
    Polygon to_draw;
};

/// Also gains a corner wherever the two outlines cross.
class obj_debug_polygon155 : public obj_debug_polygon {
protected:
    Polygon subtract_polygons(const Polygon& target, const Polygon& subtracter) const override;
};

/// A square that is subtracted from every test polygon when it is let go.
class obj_debug_polygon_substracter : public obj_drag_callback, public HasDebugOutlines {
public:
    void callback_OnDragEnd() override;

    void on_create() override { set_image(Image::builtin("spr_debug_square")); }
    void draw_debug_outlines() const override;

private:
    Polygon polygon() const;

    /// Its square, from its position.
    const Polygon items_zones{{-40, -40}, {40, -40}, {40, 40}, {-40, 40}};
};

/// Sets up the scene of the two.
class obj_debug_room_loader_controller152 : public Instance {
public:
    void on_create() override;
};
