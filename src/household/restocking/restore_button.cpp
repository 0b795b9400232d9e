/*
 * A button that grows into view or shrinks away a little each step and, when clicked, opens the
 * popup that offers food for a video.
 */
#include "household/restocking/restore_button.hpp"

#include "framework/images/loading.hpp"
#include "household/upcalls.hpp"
#include "items/item/item.hpp"
#include "items/rewards.hpp"

void obj_dialog_btn_restore_foods::on_create() {
    btn_auto_align = false;
    set_image(loadSprite("UI/btns/btn_food_reward.png", "spr_popup_btn_food_reward"));
    set_size(0);
}

void obj_dialog_btn_restore_foods::on_step() {
    obj_btn::on_step();
    // From nothing to full size takes 13 steps at 0.08. The clamp lets growth_ stay set after
    // either end is reached.
    set_size(clamp(scale.x + growth_, 0, 1));
}

void obj_dialog_btn_restore_foods::on_press() {
    if (!is_any_item_touched() && !is_guest_touched() && !guest_has_tasks()) obj_btn::on_press();
}

void obj_dialog_btn_restore_foods::on_click() {
    open_popup("reward_video_popup_food", popup_depth, OfferCaption::restock_food);
    reward_video_data() = {reward_video_resore_foods};
}

void obj_dialog_btn_restore_foods::set_size(double size) {
    scale = both(size);
    alpha = size;
}
