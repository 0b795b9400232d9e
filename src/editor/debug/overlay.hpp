#pragma once

#include "engine/world/instance.hpp"

inline constexpr Color magenta{255, 0, 255};

/// An instance with outlines of its own that show in editor mode.
class HasDebugOutlines {
public:
    virtual ~HasDebugOutlines() = default;

    /// Called by the overlay, in the room and over everything in it.
    virtual void draw_debug_outlines() const = 0;
};

/// In editor mode, draws what cannot be seen otherwise: slots, contact points and depths.
class obj_debug_items_debug_drawer : public Instance {
public:
    void on_draw_end() override;
};

Polygon placed_at(Vec2 origin, Polygon corners);
/// A pixel in room units, or more: any thinner line has gaps when the view is zoomed out.
double hairline_width();
void draw_furniture_zone(const Polygon& points, Color color, double alpha = 1);
/// White on a dark plate, so that it reads over any picture. `at` is its bottom left corner.
void draw_debug_label(std::string_view text, Vec2 at);
