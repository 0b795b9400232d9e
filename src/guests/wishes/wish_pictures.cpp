/*
 * Makes the pictures that stand for a guest's wish. A skin or paint wish is drawn onto an
 * off-screen surface, the piece first and a badge for its type over it, while other wishes get a
 * ready icon. The functions that load a skin or draw a painted piece can also be called alone, for
 * a piece without its badge.
 */
#include "guests/wishes/wish_pictures.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/scopes.hpp"
#include "framework/images/loading.hpp"
#include "hotel/painting/palette.hpp"

namespace {

constexpr Rect picture_box{0, 0, 110, 90};
constexpr Vec2 badge_position{96, 17};

Image load_wish_icon(std::string_view name) {
    return load_stored_sprite(fmt::format("sprites/characters/wishes/{}.png", name), fmt::format("spr_wish_{}", name));
}

Image load_badge(WishType type) {
    return type == WishType::skin ? loadSprite("sprites/characters/wishes/skin.png", "spr_wish_skin")
                                  : loadSprite("sprites/characters/wishes/brush.png", "spr_wish_brush");
}

Image load_paint_layer(std::string_view paint_set, std::string_view file, std::string_view name) {
    return load_stored_sprite(fmt::format("painting/{0}/{0}{1}", paint_set, file),
                              fmt::format("spr_wish_{}{}", paint_set, name));
}

// Scales by the smaller ratio, so the whole image fits and keeps its proportions: 220 by 90 in a
// box of 110 by 90 gives 0.5 and a height of 45. Smaller images are enlarged.
Stamp fitted(Image image, const Rect& box) {
    return {.at = box.centre(), .scale = both(std::min(box.width() / image.width(), box.height() / image.height()))};
}

Image compose_furniture_picture(const Wish& wish) {
    const Surface canvas(picture_box.size());
    {
        const DrawInto into(canvas);
        if (wish.scen_type == WishType::skin) {
            const Image piece = load_skin_picture(wish.scen_name);
            draw_image(piece, fitted(piece, picture_box));
        } else {
            draw_painted_piece(wish.scen_name, wish.scen_param, picture_box);
        }
        const WithBlend over(blends::alpha_added);
        draw_image(load_badge(wish.scen_type), {.at = badge_position});
    }
    return canvas.to_image(picture_box.centre());
}

}  // namespace

Image make_wish_picture(const Wish& wish) {
    const bool is_about_furniture = wish.scen_type == WishType::skin || wish.scen_type == WishType::paint;
    // The icon is copied because the caller frees what it gets; a composed picture is new each
    // time.
    return is_about_furniture ? compose_furniture_picture(wish) : load_wish_icon(wish.scen_name).copy();
}

Image load_skin_picture(std::string_view skin) {
    return load_stored_sprite(fmt::format("sprites/items/{}.png", skin),
                              fmt::format("spr_wish_{}_all", replace_all(skin, "\\", "_")));
}

void draw_painted_piece(std::string_view paint_set, int color, const Rect& box) {
    const Image tones = load_paint_layer(paint_set, "_base.png", "_tones");
    Stamp paint = fitted(tones, box);
    // A colour outside the palette, such as the default of -1, leaves the mask untinted.
    if (color >= 0 && color < std::ssize(palitra)) paint.tint = palitra[color];
    // The mask takes the scale worked out from the tones, so the two layers line up when their
    // images are equally large.
    draw_image(load_paint_layer(paint_set, "_mask.png", "_base"), paint);

    const WithBlend over(blends::alpha_added);
    draw_image(tones, fitted(tones, box));
}
