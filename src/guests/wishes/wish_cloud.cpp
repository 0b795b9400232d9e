/*
 * Shows the wish as an animated cloud beside the guest and carries the two wish buttons along. It
 * is created unseen, gets its picture from `wish_init`, and can then be shown and hidden
 * repeatedly until `close` ends it. These calls only start an animation, and `on_animation_end`
 * completes the change. At every begin step the cloud follows the guest and sets the hanging
 * buttons' place and alpha from the animation's progress.
 */
#include "guests/wishes/wish_cloud.hpp"

#include "framework/globals.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/loading.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sound.hpp"
#include "guests/guest/guest.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "guests/wishes/wish_finder.hpp"
#include "guests/wishes/wish_pictures.hpp"

void obj_wish::on_create() {
    set_image(loadSprite("sprites/characters/cloud.json", "spr_char_cloud"));
    skeleton().play("start");
    visible = false;
    change_btn = instance_create<obj_btn_change_wish>(position(), depth - 1);
    hint_btn = instance_create<obj_btn_help_wish>(position(), depth - 1);
    snd(snd_items_wish_cloud);
    follow_guest();
}

void obj_wish::on_destroy() {
    instance_destroy(change_btn);
    instance_destroy(hint_btn);
}

void obj_wish::wish_init(const Wish& wish) {
    // Frees the picture of an earlier call, so that `wish_init` can be called again for another
    // wish.
    del_spr.free();
    del_spr = make_wish_picture(wish);

    using enum Posture;
    // In any other posture the cloud is not asked for here and stays hidden until something shows
    // it.
    obj_pers* guest = the<obj_pers>();
    if (guest && equals_to_oneof(guest->cur_state, standing, seated, holding)) guest->set_wish_vis(true);
}

/// The picture is mirrored along with the cloud, and so once more to read the right way.
void obj_wish::select_dir(int side) {
    scale.x = side;
    skeleton().attach("attachment", del_spr, {.scale = {2.0 * side, 2}});
}

void obj_wish::wish_show(int side) {
    if (closed || !hide) return;
    hide = false;
    visible = true;
    select_dir(side);
    skeleton().play("start");
    chosen_at_middle_ = global().view_box().centre().x;
}

void obj_wish::wish_hide() {
    if (closed || hide) return;
    hide = true;
    skeleton().play("close");
    // Hiding runs at double speed. `visible` stays true until the animation ends, where the speed
    // goes back to 1.
    animation_speed = 2;
}

void obj_wish::close() {
    closed = true;
    skeleton().play("close");
}

/// The buttons of a hidden cloud stay hidden.
void obj_wish::fade_to(double opacity) {
    alpha = opacity;
    // `follow_guest` sets the alpha of hanging buttons at each begin step, so a fade has to be
    // applied again after that in every frame. A bought hint button is away from the cloud and
    // ignores its animation.
    if (change_btn) change_btn->alpha = opacity * button_alpha();
    if (hint_btn) hint_btn->alpha = opacity * (hint_btn->is_bought() ? 1 : button_alpha());
}

void obj_wish::face_middle_of_view(const obj_pers& guest) {
    const double middle = global().view_box().centre().x;
    // The side is reconsidered only when the view has moved, not when the guest has.
    if (hide || closed || nearly(middle, chosen_at_middle_)) return;
    chosen_at_middle_ = middle;
    const int side = guest.wish_side();
    if (nearly(scale.x, side)) return;
    select_dir(side);
    skeleton().play("start");
}

void obj_wish::follow_guest() {
    if (const obj_pers* guest = the<obj_pers>()) {
        // Comes before the position, since it may flip `scale.x`. With the guest at x 1000, the
        // cloud stands at 1150 or, mirrored, at 850.
        face_middle_of_view(*guest);
        set_position(guest->position() + Vec2{150 * scale.x, -350});
        depth = guest->depth - 1;
    }
    const auto hang = [&](WishButton& button, double across) {
        button.set_position(position() + Vec2{across * scale.x, 70});
        button.depth = depth - 1;
        button.alpha = button_alpha();
    };
    if (change_btn) hang(*change_btn, 35);
    if (hint_btn && !hint_btn->is_bought()) hang(*hint_btn, -35);
}

double obj_wish::button_alpha() const {
    if (!visible) return 0;
    // Frame 0 gives 0 and frame 17 gives 1; when closing, frame 16 gives 0. As the buttons need
    // full alpha, they can't be used until the cloud has opened.
    if (skeleton().is_playing("start")) return skeleton().frame() / 17;
    if (skeleton().is_playing("close")) return 1 - skeleton().frame() / 16;
    return 1;
}

void obj_wish::on_press() {
    if (!tutorial_over()) return;
    if (const std::optional<Wish> wish = get_room_wish(current_suite())) lead_player_to(*wish);
}

void obj_wish::on_animation_end() {
    if (skeleton().is_playing("start")) return skeleton().play("idle");
    if (!skeleton().is_playing("close")) return;
    // Only a closed cloud is destroyed, and its buttons go with it in `on_destroy`. A hidden one
    // turns invisible and can be shown again.
    if (closed) return destroy_now();
    animation_speed = 1;
    visible = false;
}
