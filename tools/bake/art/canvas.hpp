#pragma once

#include <cairo.h>

#include <memory>

#include "engine/graphics/bitmap.hpp"
#include "engine/skeleton/pose.hpp"

/// Something for Cairo to draw on, in room units.
class Canvas {
public:
    /// Shows that area, with its size rounded to whole texels. Throws when it has no size or is enormous.
    Canvas(const Rect& area, double density);

    cairo_t* pen() const { return pen_.get(); }

    /// `placed` carries points of the bitmap, in room units from its corner, onto the canvas.
    void draw(const Bitmap& bitmap, const Transform& placed, const Tint& tint = {});

    /// Its origin is the canvas's (0, 0).
    Bitmap bitmap() const;

private:
    Vec2 origin_;
    double density_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_{nullptr, cairo_destroy};
};
