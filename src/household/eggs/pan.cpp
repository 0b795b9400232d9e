/*
 * Cooks what is dropped into it, in two ways. An egg becomes a child that runs its own animation,
 * and the pan merely tells it in `on_step` that there is heat. Bread replaces the pan by another
 * prefab, whose path `init` reads back into flags, and the pan itself counts the frying time.
 */
#include "household/eggs/pan.hpp"

#include "framework/sound/sound.hpp"
#include "household/bread/bread_bag.hpp"
#include "household/eggs/eggs.hpp"
#include "household/food/changing.hpp"
#include "household/food/prefabs.hpp"
#include "household/kitchen/stove.hpp"

namespace {

constexpr Vec2 bowl{-20, 0};
// The shared x opens the egg straight above where it will lie: a pan at (100, 200) gives (80, 130)
// and then (80, 200).
constexpr Vec2 cracking_spot{-20, -70};
/// Where a press takes the bread out.
constexpr Rect pack_rec_{-50, -25, 20, 15};

}  // namespace

obj_item_interact_pan::obj_item_interact_pan() {
    objects_allowed_for_holders = {Kind::of<obj_item_stove>()};
}

void obj_item_interact_pan::init() {
    obj_item_interact_test_holder::init();
    // The path is the record of the bread. A path ending in "pan_fr_1.json" sets both flags,
    // "pan_1.json" only `have_bread`, and the empty pan's path neither.
    have_fried_bread = data.path().starts_with(food_prefab::path_friied);
    have_bread = have_fried_bread || data.path().starts_with(food_prefab::path_normal);
    if (have_bread) is_hold_some = true;
}

Vec2 obj_item_interact_pan::get_coords(const obj_item& dropped) const {
    if (dropped.is<obj_item_interact_egg>()) return position() + cracking_spot;
    return dropped.is<obj_item_interact_fried_egg>() ? position() + bowl : position();
}

void obj_item_interact_pan::_he_is_interat_with_me(obj_item& dropped) {
    set_busy(false);
    if (dropped.is<obj_item_interact_egg>()) {
        crack_egg();
    } else if (dropped.is<obj_item_interact_fried_egg>()) {
        hold_egg(dropped);
    } else {
        // What is not an egg is taken for bread. This pan is destroyed here and its successor
        // holds the slice.
        turn_into(*this, path_with_count(food_prefab::path_normal, 1));
    }
}

void obj_item_interact_pan::crack_egg() {
    auto* egg = cast<obj_item_interact_fried_egg>(spawn_beside(*this, food_prefab::frying_egg, bowl));
    if (!egg) return;
    // This egg was spawned in the pan, not dropped there, so the interaction that starts the
    // cracking is called by hand.
    egg->_i_am_interact_with_he(*this);
    hold_egg(*egg);
}

void obj_item_interact_pan::hold_egg(obj_item& egg) {
    put_on(*this, egg);
    is_hold_some = true;
    snd(snd_items_egg_fry);
}

void obj_item_interact_pan::leftPressedEvent() {
    if (!give_bread()) obj_item_interact_test_holder::leftPressedEvent();
}

/// Half-fried bread stays in the pan.
bool obj_item_interact_pan::give_bread() {
    if (!have_bread || friing_counter > 0 || !pack_rec_.moved(position()).contains(mt_mouse())) return false;
    return hand_out(*this, have_fried_bread ? food_prefab::toast : food_prefab::bread, food_prefab::path_my);
}

void obj_item_interact_pan::on_step() {
    obj_item_interact_test_holder::on_step();
    if (!is_alive() || is_check_draging || md || is_move_by_curve || !is_on_active_stove(*this)) return;

    for (obj_item* child : children()) {
        if (auto* egg = child->as<obj_item_interact_fried_egg>()) egg->friing();
    }
    // This comes last because it may destroy the pan.
    if (have_bread && !have_fried_bread) friing();
}

void obj_item_interact_pan::friing() {
    if (++friing_counter <= seconds(2)) return;
    // If the swap fails, the pan waits a full round before the next attempt instead of trying in
    // each frame.
    friing_counter = 0;
    if (!turn_into(*this, path_with_count(food_prefab::path_friied, 1))) return;
    tell_bags_bread_is_gone(nullptr);
    snd(snd_egg_cooked);
}
