/*
 * Lets foods and utensils be dropped onto targets that then work on them. When a drag ends,
 * drop_onto_target looks for a target and sends the item there, or places it like any other item.
 * Once the flight is over, move_end gives the target its turn and then the item. A target's own
 * work goes from is_wait_tap through interact to the end of its animation, with a hook at either
 * end. Holders are busy while they carry something, so they have their own rules for being lifted
 * and for what they accept.
 */
#include "items/interactions/drop_onto_target.hpp"

#include <utility>

#include "engine/core/random.hpp"
#include "engine/graphics/draw.hpp"
#include "framework/helpers/arrays.hpp"
#include "framework/images/fonts.hpp"
#include "framework/persistent/persistent_services.hpp"
#include "framework/saves/hotel_state.hpp"
#include "items/depth_layers.hpp"
#include "items/interactions/overlaps.hpp"
#include "items/kinds/door.hpp"
#include "items/placement/placement.hpp"
#include "items/upcalls.hpp"

namespace {

Kind trash_can() {
    return Kind::named("obj_item_trash_can");
}

bool lies_on_food_or_dish(const obj_item& item) {
    return cast<obj_item_interact_test>(item.parent) != nullptr;
}

}  // namespace

void add_inetarct(const obj_item& where, const obj_item& first, const obj_item& second) {
    if (is_room_settling()) return;
    send_event("other", "items_actions", "drag_done");
    send_event("other", "items_actions", "drag_interaction", first.kind_name() + " + " + second.kind_name());
    if (tutorial_over()) spawn_hearts_at(dice().integer(1, 4), where.box().centre() + Vec2{0, 30});
}

template <class Base>
void DefaultItem_INERACT<Base>::init() {
    Base::init();
    if (is_anim) this->skeleton().play(animation_idle);
}

template <class Base>
obj_item* DefaultItem_INERACT<Base>::find_target() const {
    for (obj_item* target : get_array_collinding_objects_sort_by_depth(*this, this->objects_allowed_for_action)) {
        // A busy or flying target is passed over without ending the search, so a free one behind
        // it can still be chosen.
        if (!target->is_move_by_curve && !target->is_busy() && is_can_interact(*target)) return target;
    }
    return nullptr;
}

template <class Base>
bool DefaultItem_INERACT<Base>::drop_onto_target(bool load) {
    obj_item* target = find_target();
    if (target) {
        this->send_to_target(*target, load);
    } else {
        Base::callback_OnDragEnd();
    }
    return target != nullptr;
}

template <class Base>
void DefaultItem_INERACT<Base>::move_end() {
    Base::move_end();
    // The flag is cleared as it is read, so one flight leads to one interaction at most, and an
    // ordinary move stops here.
    if (!std::exchange(this->move_to_action, false)) return;
    obj_item* target = this->action_target;
    // The target may have gone during the flight; the item then looks for a place of its own.
    if (!target) return positionate_v2(*this);

    add_inetarct(*target, *this, *target);
    target->_he_is_interat_with_me(*this);
    _i_am_interact_with_he(*target);
    this->action_target = nullptr;
}

template <class Base>
void DefaultItem_INERACT<Base>::interact(bool force) {
    // While FTUE_mod is true, a call without force returns before the exchange, so is_wait_tap
    // stays set for the forced call.
    if ((FTUE_mod && !force) || !std::exchange(is_wait_tap, false)) return;
    if (is_anim) this->skeleton().play(animation_interact);
    // A copy, because a hook may replace itself.
    if (const auto hook = on_anim_start_interact_callback) hook();
    this->animation_speed = 1;
}

template <class Base>
void DefaultItem_INERACT<Base>::animation_end_callback() {
    // Other animations end too, and they must not fire the hook.
    if (!is_anim || !this->skeleton().is_playing(animation_interact)) return;
    // Played before the hook, so that an animation started by the hook is not overwritten.
    this->skeleton().play(animation_after_interact);
    if (const auto hook = on_anim_end_interact_callback) hook();
}

// The members are defined in this file, so each base in use has to be instantiated here. A new one
// also needs its extern line in the header.
template class DefaultItem_INERACT<obj_item>;
template class DefaultItem_INERACT<obj_item_furniture>;

void obj_item_interact_test::init() {
    DefaultItem_INERACT::init();
    // The list may already name the can, and it must not be added twice. The tutorial is checked
    // here alone, so food made before its end does not gain the can when it ends.
    if (data.has_tag("food") && tutorial_over() && !can_be_thrown_away()) {
        objects_allowed_for_action.push_back(trash_can());
    }
}

bool obj_item_interact_test::can_be_thrown_away() const {
    return array_contains(objects_allowed_for_action, trash_can());
}

void obj_item_interact_test::on_item_add() {
    DefaultItem_INERACT::on_item_add();
    if (!lies_on_food_or_dish(*this)) return;

    // The stack has grown, so its bottom joins its slot anew to get room for it among the depths.
    obj_item* bottom = parent;
    while (lies_on_food_or_dish(*bottom)) bottom = bottom->parent;
    // For food on a plate on a tray that stands on a table, bottom is now the tray.
    if (!bottom->is_at_rest()) return;
    // The parent has to outlast this call, since the next line adds the item back through it.
    bottom->leave_holder();
    bottom->parent->item_add(*bottom);
}

void obj_item_interact_test::place_at_load() {
    // When the furniture below gets a new skin, the plate is placed again and brings its food along.
    if (is_at_rest() && parent->is<obj_item_interact_test_holder>()) return;
    // It looks where it was left before it moves: the slot nearest to an egg in a pan on the hob is far from the pan.
    const auto has_target = [&] { return need_search_object_to_interact_on_load && find_target(); };
    if (!has_target()) DefaultItem_INERACT::place_at_load();
    // The second look is from the new place, where the item may overlap a target that it did not
    // reach before.
    if (!has_target()) return;
    // Placing may just have given it a slot, which has to be free again before it goes to the
    // target.
    leave_holder();
    drop_onto_target(true);
}

void obj_item_interact_test::leftPressedEvent() {
    if (!is_busy()) lift();
}

void obj_item_interact_test::lift() {
    obj_item::leftPressedEvent();
    obj_item* holder = parent;
    if (!md || !holder || !(holder->is<obj_item_interact_test_holder>() || holder->is<obj_item_object_holders>())) {
        return;
    }
    // Just the two holder kinds are freed here; an item with another parent keeps its link to it.
    holder->is_hold_some = false;
    parent = nullptr;
}

void obj_item_interact_test::on_trash_can_interact() {
    tell_spawners_item_is_gone(*this);
}

Color obj_item_interact_test::draw_tint() const {
    const bool is_over_can =
        md && can_be_thrown_away() && !get_array_collinding_objects_sort_by_depth(*this, {trash_can()}).empty();
    return is_over_can ? colors::red : colors::white;
}

void obj_item_interact_test::on_draw() {
    DefaultItem_INERACT::on_draw();
    if (!debug) return;
    draw_text(Font3, is_busy() ? "1" : "0", {.at = position()});
    if (!md || !can_be_thrown_away()) return;
    draw_rect_outline(item_box(), colors::grey);
    for (Instance& can : each(trash_can())) draw_rect_outline(can.as<obj_item>()->item_box(), colors::grey);
}

void obj_item_interact_test_holder::init() {
    obj_item_interact_test::init();
    data.record.set("type", "holder");
    CreateDoors(*this, data.doors());
}

void obj_item_interact_test_holder::on_item_add() {
    obj_item_interact_test::on_item_add();
    // Joining a slot may change the holder's depth, from which the depth of its doors is worked
    // out.
    update_zone();
}

void obj_item_interact_test_holder::update_zone() {
    obj_item_interact_test::update_zone();
    for (obj_item_door* door : list_doors) {
        if (door) door->depth = depth + get_depth_by_pos(door->y) + storey_height * get_depth_by_layer("door");
    }
}

void obj_item_interact_test_holder::leftPressedEvent() {
    // Holding something makes is_busy true but must not prevent a lift, so a full plate comes up
    // with its food. An empty one that is busy for another reason stays where it is.
    if (is_busy() && !is_hold_some) return;
    // Read before the lift, which clears parent.
    auto* below = cast<obj_item_interact_test_holder>(parent);
    lift();
    // The lift has cleared is_hold_some on the holder below, but not its own busy state.
    if (md && below) below->set_busy(false);
}

bool obj_item_interact_test_holder::is_can_interact(const obj_item& target) const {
    // A plate must not land on one that it carries itself, or each would end up inside the other.
    return !target.is<obj_item_interact_test_holder>() || !target.lies_within(*this);
}

bool obj_item_interact_test_holder::check_can_interact(const obj_item& dragged) const {
    return !is_hold_some && obj_item_interact_test::check_can_interact(dragged);
}

void obj_item_interact_test_holder::on_step() {
    obj_item_interact_test::on_step();
    // Worked out anew each step, because is_hold_some is also changed from outside, as when lift()
    // frees the holder.
    can_be_added_to_planshet = !is_hold_some;
}
