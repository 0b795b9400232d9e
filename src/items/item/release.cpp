/*
 * Settles what becomes of an item when the pointer lets go. A release is handled first as a tap,
 * then as the end of a drag, and a drop is tried on the catalogue, then on the guest, and only
 * then placed in the room. While the item is carried, `watch_return_box` keeps the flag that the
 * catalogue test reads.
 */
#include "framework/persistent/persistent_services.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/interactions/overlaps.hpp"
#include "items/item/item.hpp"
#include "items/placement/placement.hpp"
#include "items/records/catalogue_counts.hpp"
#include "items/tutorial_steps.hpp"
#include "items/upcalls.hpp"

namespace {

bool has_twin(const obj_item& item) {
    const std::string path = item.data.path();
    return each<obj_item>().first_where(
        [&](const obj_item& other) { return &other != &item && other.data.path() == path; });
}

/// Wherever on the guest it was dropped, it counts as given to the mouth.
void serve_tutorial_egg(obj_item& egg, const Instance& guest) {
    egg.y = guest.y - 170;
    give_item_to_guest(egg);
    egg.mt_enable = false;
    if (tutorial_step() == egg_step::serve) go_to_tutorial_step(egg_step::hearts, 10);
}

}  // namespace

void obj_item::on_global_release() {
    is_check_draging = false;
    if (taped) finish_tap();
    if (md) drop();
}

void obj_item::finish_tap() {
    taped = false;
    // At `cancel_luft` or more from where the press began it was a drag, so no tap is reported and
    // no callback runs.
    if (at_least(distance(mt_mouse(), press_point), cancel_luft)) return;
    if (const auto name = metrica_item_tap_name(*this)) send_event("other", "items_actions", "tap_item_action", *name);
    onTapCallback();
}

void obj_item::drop() {
    md = false;
    if (!tutorial_over() && !is_tutorial_hint_timer_set()) set_tutorial_hint_timer(seconds(2));
    if (!is_ignor_moving) {
        // Returns at once because the item is destroyed in there, and the closing signal is sent
        // there too.
        if (is_over_catalogue()) return go_into_catalogue();
        if (!offer_to_guest()) callback_OnDragEnd();
    }
    end_return_box_signal();
}

void obj_item::callback_OnDragEnd() {
    positionate_v2(*this);
    if (!is_room_settling()) send_event("other", "items_actions", "drag_done");
}

bool obj_item::is_over_catalogue() const {
    // An item picked up inside the return zone can't go back until its box has left the zone once,
    // or it would return as soon as it was let go.
    if (!can_be_added_to_planshet || pickuped_in_planshet_indicator_zone || is_decorating()) return false;
    return is_collide_objects_in_gui(*this, catalogue_drop_targets(), standard_coords_to_GUI(mt_mouse()));
}

/// Runs while the item stands on the interface layer to be drawn there.
void obj_item::watch_return_box() {
    const std::optional<Rect> zone = return_box_zone();
    // Having no zone clears the flag as well.
    if (!zone || !zone->overlaps(item_box())) pickuped_in_planshet_indicator_zone = false;
    if (tutorial_over()) can_scroll_room = true;
    if (!is_over_catalogue()) return;
    can_scroll_room = false;
    tint = colors::red;
}

void obj_item::go_into_catalogue() {
    send_event("other", "items_actions", "drag_hide");
    send_event("other", "tablet", "drag_item_in");
    addInstanceToPlanshet(this);
    // The wish is undone only when no other item with the same path remains. This reads the item's
    // data, so it has to come before `destroy_now`.
    if (!has_twin(*this)) set_wish_list_done(current_suite(), data.path(), false);
    rebuild_catalogue();
    destroy_now();
    end_return_box_signal();
}

/// True when the drop was the guest's to deal with, whether or not the guest kept the item.
bool obj_item::offer_to_guest() {
    const Instance* guest = the(Kind::named("obj_pers"));
    if (!guest || !guest->box_contains(position())) return false;
    if (in_lesson(Tutorial::eggs) && kind_name() == "obj_item_interact_fried_egg") {
        serve_tutorial_egg(*this, *guest);
        return true;
    }
    // During the tutorial any other item dropped on the guest falls through to ordinary placement.
    if (!tutorial_over()) return false;
    if (give_item_to_guest(*this)) {
        mt_enable = false;
        send_event("other", "items_actions", "drag_done");
    }
    // Also true for a refused item, so `drop` does not place it.
    return true;
}
