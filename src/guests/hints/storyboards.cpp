/*
 * Turns a wish into the list of pictures that the guide window shows. make_storyboard() picks one
 * of three ways: a makeover for skins and paints, a copy of the bed in the room for sleep, and the
 * fixed recipes for the rest. The HintPicture methods leave their object as it is and return a
 * changed copy, so calls can be chained. A paint wish also has an image composed for it, which
 * goes out in spr_to_delete.
 */
#include "guests/hints/storyboards.hpp"

#include <utility>

#include "engine/graphics/scopes.hpp"
#include "engine/graphics/surface.hpp"
#include "engine/world/instances.hpp"
#include "framework/helpers/log.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/images/loading.hpp"
#include "guests/guest/guest.hpp"
#include "guests/hints/hands.hpp"
#include "guests/wishes/wish_pictures.hpp"
#include "guests/wishes/wishes.hpp"
#include "household/living/bed.hpp"
#include "items/kinds/furniture.hpp"

namespace {

constexpr double hand_scale = 0.8;
/// The most room that a piece of furniture gets.
constexpr Vec2 piece_size{220, 150};
constexpr Vec2 skin_button{-65, -120};
constexpr Vec2 paint_button{65, -120};

// A missing bed gives an empty list, while a missing guest or blanket is just left out. The order
// puts the guest over the pillows and the blanket over the guest.
HintPictures guest_in_bed() {
    const Instance* bed = the<obj_item_bed>();
    if (!bed) return {};
    const double scale = scale_to_fit(bed->image().size(), {320, 350});
    const auto as_it_lies = [&](const Instance& part) {
        // Offsets shrink with the parts: at scale 0.5 a pillow 60 to the right of the bed's
        // position lands 30 to the right.
        return HintPicture{part.image(), (part.position() - bed->position()) * scale, scale};
    };

    HintPictures pictures{as_it_lies(*bed)};
    for (const Instance& pillow : each<obj_item_bed_coach>()) pictures.push_back(as_it_lies(pillow));
    if (const obj_pers* guest = the<obj_pers>()) {
        const HintPicture sleeper{guest->image(), {0, 120 * scale}, scale};
        pictures.push_back(sleeper.posed("act_sleep", 80).wearing(guest_skin(guest->type())));
    }
    if (const Instance* blanket = the<obj_item_bed_blanket>()) pictures.push_back(as_it_lies(*blanket));
    return pictures;
}

/// Tap the piece, tap one of its buttons, and give it the new look.
HintPictures makeover(Image piece, Vec2 button, Image new_look) {
    const double scale = scale_to_fit(piece.size(), piece_size);
    return {
        {piece, {-150, 40}, scale},
        pressing_hand({-150, 40}),
        {piece, {0, -120}, scale},
        {loadSprite("UI/btns/btn_skin.png"), skin_button},
        {loadSprite("UI/btns/btn_paint.png"), paint_button},
        pressing_hand(button),
        {new_look, {150, 40}, scale_to_fit(new_look.size(), piece_size)},
        pressing_hand({150, 40}),
    };
}

Image compose_paint_preview(const Wish& wish, Image piece) {
    const Surface canvas(piece_size);
    {
        // The inner block ends the drawing into the canvas before to_image() is called on it.
        const DrawInto into(canvas);
        const Vec2 size = piece.size() * scale_to_fit(piece.size(), piece_size);
        draw_painted_piece(wish.scen_name, wish.scen_param, Rect::centred(piece_size / 2, size));
    }
    return canvas.to_image(piece_size / 2);
}

Storyboard decorating_storyboard(const Wish& wish) {
    const Image piece = load_stored_sprite(wish.scen_param2, wish.scen_param2);
    if (wish.scen_type == WishType::skin) {
        sd(wish.scen_param2);
        return {makeover(piece, skin_button, load_skin_picture(wish.scen_name))};
    }
    const Image preview = compose_paint_preview(wish, piece);
    // The preview goes in twice: once to be shown and once to be freed.
    return {makeover(piece, paint_button, preview), preview};
}

}  // namespace

HintPicture HintPicture::posed(std::string_view animation, std::optional<double> still_frame) const {
    HintPicture changed = *this;
    changed.anim_name = animation;
    // Without still_frame this also clears a frame that was set before.
    changed.frame = still_frame;
    return changed;
}

HintPicture HintPicture::sized(double factor) const {
    HintPicture changed = *this;
    changed.scale = factor;
    return changed;
}

HintPicture HintPicture::turned() const {
    HintPicture changed = *this;
    changed.rot = 90;
    return changed;
}

HintPicture HintPicture::wearing(std::string skin) const {
    HintPicture changed = *this;
    changed.skin_name = std::move(skin);
    return changed;
}

HintPicture HintPicture::on_layer(int in_front, const LiquidData* filling) const {
    HintPicture changed = *this;
    changed.layer = in_front;
    // A call without filling drops a liquid that was set before, so layer and liquid belong in one
    // call.
    changed.liquid = filling;
    return changed;
}

HintPicture pressing_hand(Vec2 at) {
    return {hand_skeleton(), at, hand_scale, "idle_on"};
}

HintPicture lifted_hand(Vec2 at) {
    return {hand_skeleton(), at, hand_scale, "idle_off"};
}

Storyboard make_storyboard(const Wish& wish) {
    if (wish.scen_type == WishType::skin || wish.scen_type == WishType::paint) return decorating_storyboard(wish);
    // Sleep is caught here, since the recipes have no row for it and would give an empty list.
    const bool is_sleep = wish.scen_type == WishType::activity && wish.scen_name == "sleep";
    return {is_sleep ? guest_in_bed() : recipe_for(wish)};
}
