/*
 * Opens the window with the guide to a wish and shrinks it away again. init() splits the
 * storyboard: pictures on layer 0 are drawn by the window itself in on_draw_gui(), the others
 * become instances in front of it. The close button and the screen locker both lead to close(),
 * which starts the closing; on_step() then does the shrinking and destroys the window, which takes
 * its parts along.
 */
#include "guests/hints/wish_guide.hpp"

#include "engine/graphics/draw.hpp"
#include "engine/world/instances.hpp"
#include "engine/world/view.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"
#include "framework/widgets/popup_button.hpp"
#include "framework/widgets/screen_locker.hpp"
#include "guests/hints/hints.hpp"
#include "guests/tutorial/tutorial.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "items/interactions/liquids.hpp"

void open_wish_guide(const Wish& wish) {
    instance_create<obj_wish_hint_dlg>(view().interface_size / 2, -15596).init(wish);
}

void obj_wish_hint_item::show(const HintPicture& picture) {
    set_image(picture.spr);
    skeleton().set_skin(picture.skin_name);
    skeleton().play(picture.anim_name);
    // play() comes first, as the frame is one of that animation; speed 0 then holds it there.
    // Without a frame the animation runs on.
    if (picture.frame) {
        skeleton().set_frame(*picture.frame);
        animation_speed = 0;
    }
    if (picture.liquid) picture.liquid->tint(skeleton());
}

void obj_wish_hint_dlg::on_create() {
    mt_gui = true;
    set_image(loadSprite("UI/window_help_1.png", "window_help"));
    // The Ref makes a callback that comes after the window has gone do nothing.
    const auto close_guide = [guide = Ref<obj_wish_hint_dlg>(this)] {
        if (guide) guide->close();
    };

    auto& button = instance_create<obj_dialog_gui_btn>(position() + Vec2{269, -133}, depth - 1);
    button.set_image(loadSprite("UI/reward_change_wish/btn_close.png", "spr_popup_change_wish_close"));
    button.track_back_key = true;
    button.callback = close_guide;
    close_btn = button;
    objs_to_move.push_back(close_btn);

    obj_screen_locker& locker = create_locker(depth + 1);
    locker.callback = close_guide;
    scr_locker = locker;
}

void obj_wish_hint_dlg::init(const Wish& wish) {
    storyboard_ = make_storyboard(wish);
    for (const HintPicture& picture : storyboard_.arr_sprites) {
        if (picture.layer == 0) continue;
        auto& item = instance_create<obj_wish_hint_item>(position() + picture.at, depth - picture.layer);
        item.show(picture);
        objs_to_move.emplace_back(item);
    }
}

void obj_wish_hint_dlg::close() {
    // The button, the locker and the end of the room can each ask for this, but the tutorial is
    // told just once.
    if (is_closing_) return;
    is_closing_ = true;
    tell_tutorial_guide_has_closed();
}

void obj_wish_hint_dlg::on_destroy() {
    for (Instance* part : objs_to_move) instance_destroy(part);
    instance_destroy(scr_locker);
}

void obj_wish_hint_dlg::on_press() {
    sd("press_hint");
}

void obj_wish_hint_dlg::on_step() {
    if (!is_closing_) return;
    destr_cntr += 0.1;
    if (at_least(destr_cntr, 1)) return destroy_now();

    const Instance* hint_button = the<obj_btn_help_wish>();
    // The way is measured from start_position, since position() changes with each step. At
    // destr_cntr 0.3 the window has gone 30% of the way at scale 0.7, and the close button, at
    // first 269 to its right, is 188.3 to its right.
    set_position(mix(start_position, hint_button ? hint_button->position() : Vec2(), destr_cntr));
    scale = both(1 - destr_cntr);
    for (Instance* part : still_alive(objs_to_move)) {
        part->set_position(position() + (part->start_position - start_position) * scale);
        part->scale = scale;
    }
}

void obj_wish_hint_dlg::on_draw_gui() {
    draw_self();
    for (const HintPicture& picture : storyboard_.arr_sprites) {
        if (picture.layer > 0) continue;
        // Place and size shrink together: at window scale 0.5 a picture at x -200 with scale 0.8
        // is drawn at -100 with 0.4.
        const Stamp placed{position() + picture.at * scale, scale * picture.scale, picture.rot};
        if (picture.spr.is_skeleton()) {
            draw_pose(picture.spr, picture.anim_name, picture.skin_name, picture.frame.value_or(0), placed);
        } else {
            draw_image(picture.spr, placed);
        }
    }
}
