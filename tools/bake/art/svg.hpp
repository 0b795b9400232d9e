#pragma once

#include <pugixml.hpp>

#include "engine/graphics/bitmap.hpp"

/// A document that needs nothing more to be drawn. Both ways of drawing throw when it is not valid SVG.
struct Svg {
    pugi::xml_document document;
    std::string style;

    /// Stretches that area of the drawing to a size in room units.
    Bitmap render(const Rect& area, Vec2 size, double density);
    /// One top-level element, wherever it reaches, cropped with a clear rim. None when it shows nothing.
    std::optional<Bitmap> render_alone(const std::string& id, double density);
};

void set_attribute(pugi::xml_node element, const char* name, const std::string& value);
