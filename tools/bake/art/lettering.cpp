/*
 * Reads the table of translations, and turns a text into outlines with Pango and Cairo. A text is
 * laid out at one large size; to try a smaller font, the room is enlarged instead and the text
 * wrapped again. The first size that fits gives the path, whose points are then scaled and moved
 * into the box.
 */
#include "bake/art/lettering.hpp"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>

#include "engine/core/text.hpp"

namespace {

/// Text is laid out once at this size and then scaled, so that no rounding to pixels changes its spacing.
constexpr double layout_size = 200;
// Each try is 3% smaller than the last: 40, 38.8, 37.6 and so on.
constexpr double shrink_step = 0.97;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// On a surface with edges, Cairo would drop the letters that lie far outside them.
Pen boundless_pen() {
    // Null extents make the recording surface unbounded.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    Pen pen(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return pen;
}

Layout lay_out(cairo_t* pen, const std::string& text) {
    Layout layout(pango_cairo_create_layout(pen), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string("Comfortaa Bold");
    // An absolute size is in device units, so the screen's resolution does not affect it.
    pango_font_description_set_absolute_size(font, layout_size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

/// Wraps the layout to the room, and gives the box of its lines.
Rect wrap(PangoLayout* layout, Vec2 room) {
    pango_layout_set_width(layout, to_int(room.x * PANGO_SCALE));
    PangoRectangle lines;
    pango_layout_get_pixel_extents(layout, nullptr, &lines);
    return Rect::at({1.0 * lines.x, 1.0 * lines.y}, {1.0 * lines.width, 1.0 * lines.height});
}

std::string path_data(cairo_t* pen, const Transform& placed) {
    // The type of a path element picks its letter by index, so "MLCZ" has to follow Cairo's order:
    // move, line, curve, close.
    static_assert(CAIRO_PATH_MOVE_TO == 0 && CAIRO_PATH_CLOSE_PATH == 3);
    cairo_path_t* path = cairo_copy_path(pen);
    std::string data;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        data += "MLCZ"[path->data[i].header.type];
        // An element's length counts its header too, so a curve of length 4 has three points and a
        // closing of length 1 has none.
        for (int j = i + 1; j < i + path->data[i].header.length; ++j) {
            const Vec2 point = placed(Vec2{path->data[j].point.x, path->data[j].point.y});
            data += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
        }
    }
    cairo_path_destroy(path);
    return data;
}

}  // namespace

Lettering parse_lettering(std::string_view table) {
    // Until a row of column names comes, the columns follow the order of the languages. Such a row
    // applies to the rows below it.
    std::vector<std::string> columns(languages.begin(), languages.end());
    Lettering lettering;
    for (const std::string& line : split(table, '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> cells = split(line, '\t');
        const std::string& key = cells.front();
        // The key takes one cell, so eight languages need nine. The row of column names is held to
        // the same count.
        if (cells.size() != columns.size() + 1) throw std::runtime_error(key + " needs one text for each language");
        if (lettering.contains(key)) throw std::runtime_error(key + " stands twice");
        if (key == "key") {
            columns.assign(cells.begin() + 1, cells.end());
            continue;
        }
        // A backslash and an n typed in a cell become a line break.
        for (size_t i = 0; i < columns.size(); ++i) lettering[key][columns[i]] = replace_all(cells[i + 1], "\\n", "\n");
    }
    return lettering;
}

std::string lettered_path(const std::string& text, const Rect& box, double font_size) {
    const Pen pen = boundless_pen();
    const Layout layout = lay_out(pen.get(), text);
    for (double size = font_size; size >= 1; size *= shrink_step) {
        const double scale = size / layout_size;
        // The box as seen at the layout's size: a box of 100 by 50 at font size 40 has scale 0.2,
        // and so a room of 500 by 250.
        const Vec2 room = box.size() / scale;
        const Rect lines = wrap(layout.get(), room);
        // Wrapping alone does not ensure the width, since a single long word can stick out.
        if (lines.width() > room.x || lines.height() > room.y) continue;
        pango_cairo_layout_path(pen.get(), layout.get());
        // Puts the centre of the lines, once scaled, on the centre of the box.
        return path_data(pen.get(), Transform::of(box.centre() - lines.centre() * scale, both(scale)));
    }
    throw std::runtime_error("\"" + text + "\" does not fit its data-box");
}
