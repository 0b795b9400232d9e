/*
 * Turns whole food into single slices. The food is dropped onto the slicer or the knife onto the
 * food, and either way `cut` starts the animation while the whole food vanishes. When the
 * animation ends, `leave_slices` spawns a pack of five. Each slice taken replaces that pack by one
 * with a smaller count in its path, until the last slice leaves nothing.
 */
#include "household/food/cutting.hpp"

#include "framework/sound/sound.hpp"
#include "household/bread/bread_bag.hpp"
#include "household/food/changing.hpp"
#include "household/food/prefabs.hpp"
#include "household/kitchen/trash_can.hpp"
#include "items/placement/placement.hpp"

namespace {

constexpr std::string_view cutting_bread = "action";
constexpr std::string_view cutting_sausage = "action_sausage";
// `SlicedPack` counts down from this, so both stems need prefabs for 5 down to 1.
constexpr int slices_per_cut = 5;

/// Slices appear to the left of the cutter, which may be past the edge of the table.
bool hangs_in_the_air(const obj_item& slices) {
    const std::optional<Placement> nearest = find_placement(slices);
    // With no placement to be found the answer is false, and the slices stay on the cutter.
    return nearest && distance(nearest->point, slices.contact_point()) > 30;
}

}  // namespace

WholeFood::WholeFood(Vec2 knife_offset) : knife_offset_(knife_offset) {
    objects_allowed_for_action = {Kind::of<obj_item_interact_slicer>()};
}

void WholeFood::_he_is_interat_with_me(obj_item& knife) {
    // The knife must take over the place before the food is destroyed, since it is read from the
    // food.
    settle_in_place_of(*this, knife);
    vanish();
}

void WholeFood::_i_am_interact_with_he(obj_item& target) {
    if (!target.is<obj_item_trash_can>()) vanish();
}

obj_item_interact_bread_full::obj_item_interact_bread_full() : WholeFood({-13, 25}) {
    // Added to the slicer that the base constructor has set, which an assignment would lose.
    objects_allowed_for_action.push_back(Kind::of<obj_item_interact_bread_pack>());
    objects_allowed_for_action.push_back(Kind::of<obj_item_trash_can>());
}

void obj_item_interact_bread_full::on_trash_can_interact() {
    tell_bags_bread_is_gone(this);
}

void obj_item_interact_sausage_full::vanish() {
    // A sausage that is cut counts as gone, just like one thrown away. A loaf is not reported when
    // it is cut.
    on_trash_can_interact();
    WholeFood::vanish();
}

Cutter::Cutter(Cut bread, Cut sausage) : bread_(bread), sausage_(sausage) {
    is_anim = true;
}

bool Cutter::is_cutting_bread() const {
    return skeleton().is_playing(cutting_bread);
}

void Cutter::cut(const obj_item& food) {
    const bool is_bread = food.is<obj_item_interact_bread_full>();
    const Cut how = is_bread ? bread_ : sausage_;
    const std::string_view stem = is_bread ? food_prefab::sliced_bread_stem : food_prefab::sliced_sausage_stem;

    animation_interact = is_bread ? cutting_bread : cutting_sausage;
    on_anim_start_interact_callback = [how] { snd(how.cut_snd); };
    // The food is destroyed long before the cut ends, so the callback keeps copies of what it
    // needs and no reference to the food. The stem is a view of a constant and stays valid.
    on_anim_end_interact_callback = [this, stem, how] { leave_slices(stem, how.slices_offset); };
    is_wait_tap = true;
    interact(true);
}

void Cutter::leave_slices(std::string_view stem, Vec2 offset) {
    set_busy(false);
    obj_item* slices = spawn_beside(*this, path_with_count(stem, slices_per_cut), offset);
    if (!slices) return;
    // Only a cutter at rest sends slices off to find a place. One that is being carried keeps them
    // on it.
    if (is_at_rest() && hangs_in_the_air(*slices)) return positionate_v2(*slices);
    put_on(*this, *slices);
}

void Cutter::leftPressedEvent() {
    if (is_busy()) return;
    lift();
    for (obj_item* slices : children()) {
        // Each slice pack is released and then treated as if a finger had just dropped it, so it
        // settles by itself.
        slices->leave_holder();
        slices->callback_OnDragEnd();
    }
}

obj_item_interact_slicer::obj_item_interact_slicer()
    : Cutter({snd_items_slicer, {-80, 10}}, {snd_items_slicer, {-35, -1}}) {}

Vec2 obj_item_interact_slicer::get_coords(const obj_item& dropped) const {
    return dropped.is<obj_item_interact_sausage_full>() ? position() + Vec2{30, 15} : position();
}

obj_item_interact_knife::obj_item_interact_knife()
    : Cutter({snd_knife_bread, {-88, -8}}, {snd_knife_sausage, {-30, -5}}) {
    objects_allowed_for_action = {Kind::of<obj_item_interact_bread_full>(), Kind::of<obj_item_interact_sausage_full>()};
}

bool obj_item_interact_knife::is_can_interact(const obj_item& /*target*/) const {
    // `cut` sets `animation_interact` to suit the food, so this asks about the latest cut, be it
    // bread or sausage.
    return !skeleton().is_playing(animation_interact);
}

void SlicedPack::leftPressedEvent() {
    if (is_busy()) return;
    const int count = count_in_path(data.path()).value_or(0);
    // A pack of 3 leaves the pack of 2. A pack of 1 gives an empty path, which makes `hand_out`
    // destroy it.
    const std::string rest = count > 1 ? path_with_count(base_path, count - 1) : "";
    // A path without a number, or a missing prefab, lets the press lift the whole pack instead.
    if (count == 0 || !hand_out(*this, sausage_path, rest)) lift();
}

obj_item_interact_bread_sliced_pack::obj_item_interact_bread_sliced_pack()
    : SlicedPack(food_prefab::sliced_bread_stem, food_prefab::bread) {}

obj_item_interact_sausage_sliced_pack::obj_item_interact_sausage_sliced_pack()
    : SlicedPack(food_prefab::sliced_sausage_stem, food_prefab::sausage_slice) {}
