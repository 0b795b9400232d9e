#include "hotel/tablet/icon.hpp"

#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"
#include "framework/helpers/numbers.hpp"
#include "framework/sound/sound.hpp"
#include "hotel/tablet/decor_spawner.hpp"
#include "hotel/tablet/skin_changer.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/upcalls.hpp"
#include "items/interactions/overlaps.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/rewards.hpp"
#include "items/tutorial_steps.hpp"

namespace {

/// How far a finger or the list may stray before a press stops being one.
constexpr double press_luft = 15;
/// The frames that make a press a hold.
constexpr int _time_def = 10;
/// The picture's scale while it is dragged.
constexpr double origin_scale = 1;
constexpr double dragged_depth = -15009;
constexpr double decor_coin_offer_depth = -15594;
constexpr double skin_coin_offer_depth = -15954;

/// A tablet is sliding, or one of its buttons is about to make it.
bool are_tablets_occupied() {
    const auto is_bouncing = [](const TabletButton& button) { return button.btn_frozen; };
    return is_any_tablet_busy() || each<TabletButton>().first_where(is_bouncing);
}

/// Only the picture that the hand showed, put up in the room, leads on. Any other drag hid the hand for nothing, and
/// so brings it back: to the ribbon while the lesson waits for that picture, since the drag has closed the tablet.
void judge_tutorial_drop(obj_planshet& tablet, int ind, bool is_placed) {
    const bool is_awaited = ind == tutorial_decor_entry && tutorial_step() == list_step::drop_icon;
    if (is_awaited && is_placed) {
        go_to_tutorial_step(list_step::reopen_list);
        if (tablet.lentochka) tablet.lentochka->mt_enable = tablet.lentochka->turnonafterpath = false;
        return set_touch_of_all<obj_item>(false);
    }
    if (tutorial_step() == list_step::drop_icon) return go_to_tutorial_step(list_step::open_tablet);
    set_tutorial_hint_timer(seconds(2));
}

}  // namespace

obj_planshet_icon::~obj_planshet_icon() {
    image().free();
}

void obj_planshet_icon::on_create() {
    mt_gui = true;
    hand_set_box = Rect::centred({}, {cell_size, cell_size - 10});
    start_depth = depth;
}

void obj_planshet_icon::show(Image picture, double share_of_cell) {
    set_image(picture.copy());
    rest_at_scale(scale_to_fit(picture.size(), both(cell_size * share_of_cell)));
}

void obj_planshet_icon::set_cell(Vec2 centre) {
    start_position = tr = centre;
    if (is_resting()) set_position(centre);
}

bool obj_planshet_icon::is_only_tap() const {
    return !parent->is_spawner;
}

bool obj_planshet_icon::costs_a_video() const {
    return is_by_reward && global().ad;
}

void obj_planshet_icon::on_press() {
    if (!parent || !parent->window().contains(mt_mouse())) return;
    if (!is_resting() || visual_selected || are_tablets_occupied()) return;
    press_ = Press{mt_mouse(), parent->scroll_object->shift, _time_def};
}

void obj_planshet_icon::on_step() {
    if (press_) watch_press();
    picture_scale_ = mix(picture_scale_, md ? origin_scale : use_scale, 0.3);
    if (is_move_by_curve) move_by_curve();
    if (md) {
        set_position(mt_mouse());
        depth = dragged_depth;
        parent->close();
    }
    if (wait_reward) {
        set_position(*wait_reward);
        picture_scale_ = origin_scale;
        move_curve.clear();
        if (!is_popup_open()) wait_reward.reset();
    }
}

void obj_planshet_icon::watch_press() {
    const Vec2 moved = mt_mouse() - press_->at;
    const double strayed = distance({}, moved);
    const bool has_scrolled = std::abs(parent->scroll_object->shift - press_->pre_shift) > press_luft;
    // In the lesson the list stands still, so a pull in any direction can only mean the icon.
    const bool is_swipe =
        in_lesson(Tutorial::wish_list) ? strayed > press_luft : moved.x > press_luft && std::abs(moved.y) < press_luft;
    const bool is_held = strayed <= 1.5 * press_luft && !has_scrolled && press_->time-- <= 0;

    if (is_swipe || is_held) {
        press_.reset();
        if (is_only_tap()) return sd("cant_tap_on1", ind);
        press_drag_element(true);
    } else if (strayed > press_luft || has_scrolled) {
        press_.reset();
        if (is_only_tap()) sd("cant_tap_on2", ind);
    }
}

void obj_planshet_icon::on_global_release() {
    const bool was_pressed = std::exchange(press_, {}).has_value();
    if (md) {
        fly_home();
        // A placed item has the icons made anew, this one included.
        obj_planshet& tablet = *parent;
        const bool is_placed = drop();
        if (in_lesson(Tutorial::wish_list)) judge_tutorial_drop(tablet, ind, is_placed);
    } else if (was_pressed && is_only_tap()) {
        parent->scroll_object->left_pressed = false;
        tap();
    } else if (was_pressed && count <= 0) {
        press_drag_element(false);
    }
}

void obj_planshet_icon::press_drag_element(bool from_hold) {
    parent->scroll_object->left_pressed = false;
    if (are_tablets_occupied()) return;
    snd(fx_button);
    if (from_hold) {
        start_drag();
    } else {
        buy_without_drag();
    }
}

void obj_planshet_icon::start_drag() {
    md = is_copy_out_ = true;

    if (!in_lesson(Tutorial::wish_list)) return;
    if (tutorial_step() == list_step::lift_icon) set_tutorial_step(list_step::drop_icon);
    set_tutorial_hint_timer(Alarm::off);
    help_hide();
}

void obj_planshet_icon::fly_home() {
    md = false;
    start_move_by_curve(7, start_position);
}

void obj_planshet_icon::move_end() {
    is_move_by_curve = is_copy_out_ = false;
    depth = start_depth;
}

/// True when an item has come into the room.
bool obj_planshet_icon::drop() {
    if (count <= 0 && costs_a_video()) {
        wait_reward = position();
        is_copy_out_ = false;
        offer_video(reward_video_decor_get_spawn, OfferCaption::place_item);
        return false;
    }
    if (count <= 0 && !buy_decor()) return false;

    auto* catalogue = cast<obj_decor_spawner_controller>(parent->spawner);
    return catalogue && !is_collide_objects_in_gui(*this, parent->parts()) && catalogue->spawn(ind, position());
}

void obj_planshet_icon::buy_without_drag() {
    if (costs_a_video()) return offer_video(reward_video_decor_get, OfferCaption::get_item);
    buy_decor();
}

bool obj_planshet_icon::buy_decor() {
    if (!pay(decor_coin_offer_depth)) return false;
    addItemDataToPlanshet(parent->sprites_struct_list[ind]);
    count += 1;
    is_copy_out_ = false;
    return true;
}

void obj_planshet_icon::tap() {
    sd("tap_on", ind);
    auto* changer = cast<obj_skin_changer_controller>(parent->spawner);
    if (!changer || are_tablets_occupied()) return;
    snd(fx_button);

    if (count <= 0) {
        if (costs_a_video()) return offer_video(reward_video_skin_get, OfferCaption::get_item);
        if (!pay(skin_coin_offer_depth)) return;
        changer->reward_skin(ind);
        count += 1;
    }
    changer->change_skin(ind);
}

/// The coins are saved along with the stock that they buy. Whoever has too few is offered some for a video.
bool obj_planshet_icon::pay(double offer_depth) const {
    if (price <= coin_count()) {
        remove_coins(price);
        return true;
    }
    blink_coin_plate();
    reward_video_data() = {reward_video_coins};
    open_popup("reward_video_popup_coins", offer_depth);
    return false;
}

void obj_planshet_icon::offer_video(void (*delivery)(), OfferCaption caption) {
    reward_video_data() = {delivery, parent->spawner, this, ind, position()};
    open_popup("reward_video_popup", popup_depth, caption);
}
