/*
 * Lays out text with Pango, draws it with cairo and keeps the results for reuse.
 * `Typesetter::block` finds or makes the block for a font, text and style, whose constructor
 * measures it once in units. `texture` then renders that same layout once for each density asked
 * for and hands the bitmap to `make_texture`. `forget_unused` ages the blocks and `block` makes
 * them young again, so a text that is still in use has to be asked for again regularly.
 */
#include "engine/graphics/typesetter.hpp"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/graphics/texels.hpp"

namespace {

constexpr double longest_side = 4096;
constexpr size_t longest_text = 16384;

template <class T, class Free>
auto owned(T* object, Free free) {
    return std::unique_ptr<T, Free>(object, free);
}

int pango_units(double units) {
    // The limit keeps the product within an int: 4096 x 1024 is about 4.2 million. A size of 12.5
    // becomes 12800.
    return to_int(clamp(units, 0, longest_side) * PANGO_SCALE);
}

Rect rect_of(PangoRectangle box) {
    return Rect::at(vec2(box.x, box.y) / PANGO_SCALE, vec2(box.width, box.height) / PANGO_SCALE);
}

/// Nothing is fitted to pixels, so a text measures the same at every scale.
PangoLayout* new_unhinted_layout() {
    const auto context = owned(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    // Pango rounds glyph positions unless told not to, which would make the spacing uneven once
    // `render` scales the layout.
    pango_context_set_round_glyph_positions(context.get(), false);
    return pango_layout_new(context.get());
}

void set_font(PangoLayout* layout, const Font& font) {
    const auto face = owned(pango_font_description_new(), pango_font_description_free);
    // Pango reads a comma-separated list of families, so glyphs that the first one lacks can come
    // from the next.
    pango_font_description_set_family(face.get(), fmt::format("{},Noto Sans", font.family).c_str());
    pango_font_description_set_weight(face.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(face.get(), pango_units(clamp(font.size, 1, 512)));
    pango_layout_set_font_description(layout, face.get());
}

void set_style(PangoLayout* layout, const TextStyle& style, double line_height) {
    constexpr PangoAlignment alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    // The value of `align` is the index into the table, so the order of the two must stay the
    // same.
    pango_layout_set_alignment(layout, alignments[static_cast<int>(style.align)]);
    if (style.wrap_width > 0) pango_layout_set_width(layout, pango_units(style.wrap_width));

    const auto attributes = owned(pango_attr_list_new(), pango_attr_list_unref);
    // The list takes over the attributes put into it, so they are not freed here. The layout holds
    // its own reference to the list.
    if (style.underline) pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (line_height > 0) {
        pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(pango_units(line_height)));
    }
    pango_layout_set_attributes(layout, attributes.get());
}

void set_text(PangoLayout* layout, std::string_view text) {
    const std::string shown(text.substr(0, longest_text));
    // The cut counts bytes and may split a character, so the text is made valid UTF-8 after it.
    // Pango copies the text, so the temporary may go at the end of the statement. A null byte ends
    // the text early.
    pango_layout_set_text(layout, owned(g_utf8_make_valid(shown.c_str(), -1), g_free).get(), -1);
}

}  // namespace

struct TextBlock::Layout {
    std::unique_ptr<PangoLayout, void (*)(void*)> pango{new_unhinted_layout(), g_object_unref};
    /// Where Pango puts the top left corner of the lines.
    Vec2 corner;
};

TextBlock::TextBlock(const Font& font, std::string_view text, const TextStyle& style)
    : layout_(std::make_unique<Layout>()), thickening_(font.thickening) {
    PangoLayout* layout = layout_->pango.get();
    set_font(layout, font);
    set_style(layout, style, font.line_height);
    set_text(layout, text);

    PangoRectangle ink;
    PangoRectangle lines;
    pango_layout_get_extents(layout, &ink, &lines);
    // The lines need not start at 0: one 80 wide, centred in a wrap width of 200, starts at 60.
    // Taking the corner off puts the block's own origin at the top left of its lines.
    layout_->corner = rect_of(lines).corner();
    size_ = rect_of(lines).size();
    // Text without ink, such as spaces, keeps just the box of its lines. Otherwise the area may
    // reach past that box, even to negative coordinates, where glyphs or their thickening stick
    // out.
    area_ = joined(rect_of(lines), ink.width > 0 ? rect_of(ink).grown(both(thickening_)) : rect_of(lines))
                .moved(-layout_->corner);
}

TextBlock::~TextBlock() = default;

Bitmap TextBlock::render(double density) const {
    // Lowers the density until the longer side fits: an area 1000 wide asked for at 8 gets 4.096.
    // The 1.0 avoids dividing by zero for an empty area.
    density = std::min(density, longest_side / std::max({area_.width(), area_.height(), 1.0}));
    const auto texels = [&](double units) { return std::max(1, to_int(std::ceil(units * density))); };
    Bitmap bitmap = blank_bitmap(texels(area_.width()), texels(area_.height()), density);

    const auto coverage =
        owned(cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height), cairo_surface_destroy);
    const auto cairo = owned(cairo_create(coverage.get()), cairo_destroy);
    // `area_` is relative to the lines, so their corner is added back to get Pango's coordinates.
    // Moving by the negative puts the area's top left on texel 0, 0.
    const Vec2 corner = layout_->corner + area_.corner();
    cairo_scale(cairo.get(), density, density);
    cairo_move_to(cairo.get(), -corner.x, -corner.y);
    pango_cairo_layout_path(cairo.get(), layout_->pango.get());
    // Keeps the path for the stroke, which adds half of `thickening_` on the outside of each
    // outline.
    cairo_fill_preserve(cairo.get());
    cairo_set_line_width(cairo.get(), thickening_);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo.get());
    cairo_surface_flush(coverage.get());

    // Every texel is white and only alpha carries the shape, unweighted, as `make_texture` does
    // the weighting. Rows are stepped by cairo's stride, which may be longer than the width.
    std::ranges::fill(bitmap.texels, 255);
    const std::uint8_t* row = cairo_image_surface_get_data(coverage.get());
    for (int y = 0; y < bitmap.height; ++y, row += cairo_image_surface_get_stride(coverage.get())) {
        for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y)[3] = row[x];
    }
    return bitmap;
}

const std::shared_ptr<Texture>& TextBlock::texture(double density) {
    // The key is the density asked for, before `render` lowers it.
    auto& texture = textures_[density];
    if (!texture) texture = make_texture(render(density));
    return texture;
}

// Whatever changes the layout or the look has to be part of the key, or texts that differ only in
// that would share a block. The reference holds until `forget_unused` drops the entry.
TextBlock& Typesetter::block(const Font& font, std::string_view text, const TextStyle& style) {
    Entry& entry =
        entries_[fmt::format("{} {} {} {} {} {} {} {}", font.family, font.size, font.line_height, font.thickening,
                             static_cast<int>(style.align), style.wrap_width, style.underline, text)];
    if (!entry.block) entry.block = std::make_unique<TextBlock>(font, text, style);
    entry.idle_frames = 0;
    return *entry.block;
}

void Typesetter::forget_unused() {
    // Ages are counted in calls of this method, and `block` sets them back to 0.
    for (auto& [key, entry] : entries_) ++entry.idle_frames;
    std::erase_if(entries_, [](const auto& item) { return item.second.idle_frames > seconds(1); });
}
