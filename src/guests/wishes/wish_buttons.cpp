/*
 * Runs the two buttons under the wish cloud: one offers a video for another wish, the other sells
 * the guide to the present one. `WishButton` filters the presses and clicks, and passes those that
 * count to `act`. The cloud sets position and alpha while a button hangs in the room. A bought
 * guide button leaves the cloud, moves to the interface layer and waits in the corner until the
 * suite's purchase flag is cleared.
 */
#include "guests/wishes/wish_buttons.hpp"

#include <algorithm>

#include "engine/graphics/draw.hpp"
#include "engine/world/view.hpp"
#include "framework/images/fonts.hpp"
#include "framework/images/loading.hpp"
#include "guests/hints/hints.hpp"
#include "guests/rewards/coin_counter.hpp"
#include "guests/stay/suites.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "guests/wishes/wish_list_dialog.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/floor/window_zoom.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/upcalls.hpp"
#include "items/item/item.hpp"
#include "items/rewards.hpp"
#include "items/tutorial_steps.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr double hanging_scale = 0.5;

bool are_hands_full() {
    return is_any_item_touched() || is_guest_touched();
}

bool is_screen_busy() {
    return is_any_tablet_busy() || the<obj_menu_transition>() || the<obj_wish_list_dlg>();
}

void open_guide() {
    if (const std::optional<Wish> wish = get_room_wish(current_suite())) open_wish_guide(*wish);
}

void offer_coins() {
    blink_coin_plate();
    reward_video_data() = {reward_video_coins};
    open_popup("reward_video_popup_coins", -15594);
}

}  // namespace

void WishButton::on_create() {
    btn_auto_align = false;
    mt_enable = tutorial_over();
    // The button starts transparent and so can't be used, since presses and clicks need full
    // alpha. The cloud raises it.
    alpha = 0;
    scale = both(hanging_scale);
}

bool WishButton::is_available() const {
    return tutorial_over();
}

void WishButton::on_press() {
    if (is_available() && at_least(alpha, 1) && !are_hands_full()) obj_btn::on_press();
}

void WishButton::on_click() {
    // The state is tested again here because the button may have faded, or the hands filled, since
    // the press. A tablet, a menu transition or the wish list also stops the click.
    if (at_least(alpha, 1) && !are_hands_full() && !is_screen_busy()) act();
}

void obj_btn_change_wish::on_create() {
    WishButton::on_create();
    set_image(Image::builtin("spr_btn_change_wish"));
}

void obj_btn_change_wish::act() {
    if (!has_room_wish(current_suite())) return;
    reward_video_data() = {reward_video_change_wish};
    open_popup("reward_video_popup_change_wish");
}

void obj_btn_change_wish::on_draw() {
    if (is_available()) draw_self();
}

void obj_btn_help_wish::on_create() {
    WishButton::on_create();
    set_image(Image::builtin("spr_btn_help_wish"));
    follow_purchase();
}

bool obj_btn_help_wish::is_available() const {
    return tutorial_over() || is_tutorial_at(Tutorial::eggs, egg_step::buy_hint);
}

void obj_btn_help_wish::act() {
    if (!buyed) {
        // Exactly five coins are enough. With fewer, the player is offered coins and nothing is
        // bought. Once `buyed` is set, a click opens the guide for free.
        if (coin_count() < price) return offer_coins();
        buy();
    }
    open_guide();
}

void obj_btn_help_wish::buy() {
    remove_coins(price);
    set_wish_hint_bought(current_suite(), true);
    // Saving comes after both changes, so that the payment and the purchase are stored together.
    save_hotel_data();
    if (is_tutorial_at(Tutorial::eggs, egg_step::buy_hint)) {
        go_to_tutorial_step(egg_step::close_guide, 5);
        mt_enable = false;
    }
}

// Brings the button into line with the suite's stored flag. `buy` changes only that flag, and this
// runs at the end of every step, so the move to the corner, and the return when the flag is
// cleared, both happen here. Past the first line the two values differ, so flipping `buyed` is the
// same as copying the flag.
void obj_btn_help_wish::follow_purchase() {
    if (buyed == is_wish_hint_bought(current_suite())) return;
    mt_gui = buyed = !buyed;
    scale = both(buyed ? 0.8 : hanging_scale);
    // Until the cloud has hung it up again it has no place in the room.
    alpha = buyed ? 1 : 0;
    if (buyed) wait_in_corner();
}

void obj_btn_help_wish::wait_in_corner() {
    // On an interface 1280 wide, x is 1200.
    set_position({view().interface_size.x - 80, the<obj_btn_change_cam_mode>() ? 220.0 : 140.0});
    depth = -15000;
}

void obj_btn_help_wish::on_window_resize() {
    if (buyed) wait_in_corner();
}

void obj_btn_help_wish::on_draw() {
    // Of the two drawing methods only one draws at a time: this one in the room before the
    // purchase, `on_draw_gui` on the interface after it.
    if (buyed || !is_available()) return;
    draw_self();
    draw_price();
}

void obj_btn_help_wish::on_draw_gui() {
    if (buyed && is_available()) draw_self();
}

void obj_btn_help_wish::draw_price() const {
    const Vec2 plate = position() + Vec2{0, 35};
    draw_image(loadSprite("painting/plate_price_with_coin.png", "spr_price_base"),
               {.at = plate, .scale = scale * 1.4, .alpha = alpha});

    const std::string text = std::to_string(price);
    // The number shrinks only when it is wider than 21: a width of 42 gives a factor of 0.5. At
    // the hanging scale of 0.5 the part before it, `scale * 2`, is 1.
    const Stamp number{
        .at = plate + Vec2{9.1 * scale.x, 0},
        .scale = scale * 2 * std::min(1.0, 21 / text_width(fnt_tablet_price, text)),
        .tint = coin_text_color,
        .alpha = alpha,
    };
    draw_text(fnt_tablet_price, text, number, centred_text);
}
