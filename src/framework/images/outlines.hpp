#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/font.hpp"

class Instance;

struct OutlineStyle {
    double line_width = 10;
    bool blur = true;
    double blur_level = 2;
    Color line_color = colors::white;
    double line_alpha = 1;
    double resolution = 1;
    double roundness = 1;
    /// The line goes round what is more opaque than this.
    double tolerance = 0;
};

/// The ring alone; with blur, the blurred ring and the picture over it. Too slow for every frame.
void draw_sprite_outline_aaa(Image image, const Stamp& stamp, const OutlineStyle& style = {});

struct Silhouette {
    /// The size to fit it to; either side may be -1 for the picture's own.
    Vec2 size{-1, -1};
    Color color{68, 68, 68};
    double alpha = 1;
};

/// A new image of the picture's outlined silhouette, centred on its origin and freed with the room.
Image outline_sprite_get(Image image, const Silhouette& silhouette = {}, const OutlineStyle& style = {});

struct QuickOutline {
    double thickness = 10;
    Color color = colors::white;
    double alpha = 1;
    double tolerance = 0.3;
};

/// The ring alone, in one pass.
void draw_sprite_outline_v2(Image image, int frame, Stamp stamp, const QuickOutline& outline = {});
/// The same pass over the instance as it draws itself.
void draw_sprite_outline_v3(const Instance& instance, Image image, const Stamp& stamp,
                            const QuickOutline& outline = {});

/// A ring of offset copies under the picture's shape in the stamp's flat colour.
void draw_outline_t(Image image, int frame, const Stamp& stamp, int thickness, Color outline_color,
                    double outline_alpha = 1);

/// With a thin outline. "#" breaks the line.
void draw_text_outline_t(const Font& font, std::string_view text, const Stamp& stamp, Color outline_color);

/// Shades the instance's box.
void draw_mask(const Instance& instance, Color color = colors::green);
