/*
 * Decides whether a press is a tap, a camera scroll or a drag, and carries a dragged item.
 * `begin_hold` records the grip and starts a countdown, which `on_step` runs through `watch_hold`:
 * a finger that strays early is given to the camera, and one that stays until the end starts the
 * drag in `leftPressedEvent`. From then on `follow_finger` moves the item step by step. Starting a
 * drag also puts down the other touched items that can be dragged.
 */
#include <utility>

#include "engine/core/globals.hpp"
#include "engine/input/desktop.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/helpers/log.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sound.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/depth_layers.hpp"
#include "items/item/item.hpp"
#include "items/placement/placement.hpp"
#include "items/upcalls.hpp"

namespace {

/// A held item rides this far above where it was grabbed, so that the finger does not hide it.
constexpr double lift_height = 40;
/// The tutorial keeps a held item this far inside the view, because the camera will not follow it.
constexpr double tutorial_margin = 100;
constexpr double scroll_reach = 50;

struct Dragging {
    Ref<obj_item> item;
};

bool is_touched(const obj_item& item) {
    return (item.md || item.is_check_draging) && !item.is_ignor_moving;
}

void put_down_all_but(const obj_item& lifted) {
    for (obj_item& other : each<obj_item>()) {
        if (&other == &lifted || !is_touched(other)) continue;
        other.let_go();
        positionate_v2(other);
    }
}

}  // namespace

obj_item* drag_id() {
    obj_item* item = globals<Dragging>().item;
    // `let_go` leaves the reference set, so `md` tells whether the drag is still on.
    return item && item->md ? item : nullptr;
}

bool is_any_item_touched() {
    return each<obj_item>().first_where(is_touched) != nullptr;
}

void obj_item::item_tap() {
    if (!is_guest_touched() && !is_guest_carried()) begin_hold();
}

void obj_item::begin_hold() {
    if (is_move_by_curve || md || is_check_draging) return;
    cleanAvailableButtons();
    is_check_draging = taped = true;
    // The grip keeps the item from jumping sideways: pressed at 100 with x at 130, it stays 30 to
    // the right of the finger.
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
    // Dragging overwrites `depth`, and `move_end` takes this one back.
    start_depth = depth;
    press_point = mt_mouse();
    cancel_time = cancel_time_default;
}

void obj_item::onTapCallback() {
    sd("tap");
}

void obj_item::on_step() {
    if (destroy) return destroy_now();
    if (alt_held()) alpha = box_contains(pointer_in_room()) ? 0.5 : 1;
    // A drag that starts here already follows the finger in this same step.
    if (is_check_draging && !is_move_by_curve) watch_hold();
    if (is_move_by_curve) {
        curve_info = move_by_curve(chanel_x, chanel_y);
        move_childs();
    }
    if (md && !is_ignor_moving) follow_finger();
}

void obj_item::watch_hold() {
    // From 5, the sixth step brings the count to -1 and starts the drag, but a finger that strays
    // in that step still scrolls.
    const bool is_early = cancel_time-- >= 0;
    if (is_early && at_least(distance(mt_mouse(), press_point), cancel_luft)) {
        is_check_draging = taped = false;
        start_camera_scroll(mt_devId_p);
        mt_devId_p = no_pointer;
    } else if (cancel_time < 0) {
        is_check_draging = false;
        // The press ends here without a drag, but `taped` stays set.
        if (is_ignor_moving) return;
        snd(snd_menu_switch_between_game_screens);
        leftPressedEvent();
    }
}

void obj_item::leftPressedEvent() {
    if (is_move_by_curve || is_ignor_moving) return;
    if (!tutorial_over()) {
        set_tutorial_hint_timer(Alarm::off);
        help_hide();
    }
    scale = {scale.x < 0 ? -1.0 : 1.0, 1};
    md = draw = true;
    taped = false;
    put_down_all_but(*this);
    globals<Dragging>().item = this;
    callback_OnDragStart();
    if (can_be_added_to_planshet && !is_decorating()) start_return_box_signal();
    pickuped_in_scroll_zone = pickuped_in_planshet_indicator_zone = true;
    come_out_of_hiding();
    // Comes after `callback_OnDragStart`, so that the callback runs before the holder's lists
    // change. `parent` stays set, so that `move_end` can hand the item back.
    leave_holder();
}

void obj_item::come_out_of_hiding() {
    set_override("hiden", false);
    for (obj_item* child : children()) {
        if (!door_over(child->parent_slot)) child->set_override("hiden", false);
    }
}

void obj_item::take_finger_from(mtObj& giver) {
    set_mt_mouse(giver.mt_mouse());
    mt_devId_p = std::exchange(giver.mt_devId_p, no_pointer);
    // Last, because a pack passes the finger straight on to the piece that it hands out.
    leftPressedEvent();
}

void obj_item::let_go() {
    md = is_check_draging = taped = false;
}

void obj_item::follow_finger() {
    set_position(mt_mouse() + Vec2{md_x, md_y - lift_height});
    if (!tutorial_over()) x = clamp(x, global().view_x + tutorial_margin, global().view_x_2 - tutorial_margin);
    depth = dragged_item_depth;
    if (can_scroll_room) {
        const Rect reach = item_box().grown({scroll_reach, 0});
        scroll_camera_at_edges(reach.left, reach.right, pickuped_in_scroll_zone);
    }
    move_childs();
    callback_OnDrag();
}
