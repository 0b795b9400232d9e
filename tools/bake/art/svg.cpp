/*
 * Draws SVG documents through librsvg and cairo into bitmaps. Both ways of drawing first write the
 * wanted area into the document's root, turn the whole document back into text and have librsvg
 * parse it afresh. They therefore change the document they draw, and one document must not be
 * drawn from two threads at once. Drawing one part alone adds a search: it measures the part
 * without its filters, then draws it with ever wider margins until the ink stops short of the
 * edge.
 */
#include "bake/art/svg.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <sstream>

#include "bake/art/bitmaps.hpp"
#include "bake/art/easel.hpp"

namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The message is copied before the error is freed, since the exception outlives it.
void throw_if(GError* error) {
    if (!error) return;
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

/// The document, showing that area in whatever viewport it is given.
Handle open(Svg& svg, const Rect& area) {
    pugi::xml_node root = svg.document.document_element();
    set_attribute(root, "viewBox", fmt::format("{} {} {} {}", area.left, area.top, area.width(), area.height()));
    // With "none" the two axes scale separately, so the area fills the viewport exactly even when
    // their proportions differ.
    set_attribute(root, "preserveAspectRatio", "none");
    root.remove_attribute("width");
    root.remove_attribute("height");
    std::ostringstream stream;
    svg.document.save(stream, "", pugi::format_raw);
    const std::string_view text = stream.view();

    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    throw_if(error);
    rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(svg.style.c_str()), svg.style.size(),
                               &error);
    throw_if(error);
    return handle;
}

/// `layer` is "#id", or null for everything.
Bitmap render_layer(Svg& svg, const char* layer, const Rect& area, Vec2 size, double density) {
    // The corner is scaled like the drawing itself: an area at (10, 0) of 20 by 20, drawn at 40 by
    // 40, lands at (20, 0).
    const Easel easel(Rect::at(area.corner() * size / area.size(), size), density);
    // Filters work on whole texels, so the viewport is given in those.
    cairo_identity_matrix(easel.pen());
    const RsvgRectangle viewport{0, 0, std::round(size.x * density), std::round(size.y * density)};
    GError* error = nullptr;
    rsvg_handle_render_layer(open(svg, area).get(), easel.pen(), layer, &viewport, &error);
    throw_if(error);
    return easel.bitmap();
}

/// In whole units. What filters add is not included.
Rect measure(Svg& svg, const char* layer) {
    // Viewport and area have the same side, so a unit of the answer is a unit of the document. The
    // side itself cancels out.
    constexpr double side = 16;
    const RsvgRectangle viewport{0, 0, side, side};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(open(svg, {0, 0, side, side}).get(), layer, &viewport, &ink, nullptr, &error);
    throw_if(error);
    return {std::floor(ink.x), std::floor(ink.y), std::ceil(ink.x + ink.width), std::ceil(ink.y + ink.height)};
}

}  // namespace

Bitmap Svg::render(const Rect& area, Vec2 size, double density) {
    return render_layer(*this, nullptr, area, size, density);
}

std::optional<Bitmap> Svg::render_alone(const std::string& id, double density) {
    constexpr double widest_margin = 512;
    const std::string layer = "#" + id;
    const Rect measured = measure(*this, layer.c_str());
    // The margins tried are 4, 16, 64 and 256, as the next would be 1024.
    for (double margin = 4; margin <= widest_margin; margin *= 4) {
        const Rect area = measured.grown(both(margin));
        const Bitmap bitmap = render_layer(*this, layer.c_str(), area, area.size(), density);
        const std::optional<Rect> ink = inked_area(bitmap);
        if (!ink) return std::nullopt;
        // Ink that reaches the edge may go on beyond it. For a part measured from 0 to 20, margin
        // 4 draws up to 24: ink ending at 22 has room for its rim, while ink ending at 24 needs 25
        // and is drawn again with margin 16.
        const Rect rimmed = ink->grown(both(1));
        if (area.contains(rimmed.corner()) && area.contains({rimmed.right, rimmed.bottom})) {
            return cropped(bitmap, rimmed);
        }
    }
    throw std::runtime_error("the part \"" + id + "\" has no end");
}

void set_attribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Appending does not replace an attribute of the same name, so the old one has to go first.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}
