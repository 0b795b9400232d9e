#pragma once

#include "engine/world/instance.hpp"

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

void draw_furniture_zone(const Polygon& points, Color color);
/// White on a dark plate, so that it reads over any picture. `at` is its bottom left corner.
void draw_debug_label(std::string_view text, Vec2 at);
