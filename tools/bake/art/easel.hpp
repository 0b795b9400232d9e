#pragma once

#include <cairo.h>

#include <memory>

#include "engine/graphics/bitmap.hpp"
#include "engine/skeleton/pose.hpp"

/// Something for Cairo to draw on, in room units.
class Easel {
public:
    /// Shows that area, with its size rounded to whole texels. Throws when it has no size or is enormous.
    Easel(const Rect& area, double density);

    cairo_t* pen() const { return pen_.get(); }

    /// `placed` carries points of the bitmap, in room units from its corner, onto the easel.
    void draw(const Bitmap& bitmap, const Transform& placed, const Tint& tint = {});

    /// Its origin is the easel's (0, 0).
    Bitmap bitmap() const;

private:
    Vec2 origin_;
    double density_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_{nullptr, cairo_destroy};
};
