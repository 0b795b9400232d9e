/*
 * Takes bread and toast from a carried slice to a laid one and on to a sandwich. The two sorts
 * share their code and differ in the `SliceForms` they are built with. A topping dropped on a
 * standing slice first swaps it for a laid one, which then receives the topping and turns into the
 * finished prefab. Where plain bread is used up, the bags are told before the piece disappears,
 * because they are handed that piece.
 */
#include "household/bread/slices.hpp"

#include "household/bread/bread_bag.hpp"
#include "household/bread/toaster.hpp"
#include "household/eggs/pan.hpp"
#include "household/food/changing.hpp"
#include "household/food/prefabs.hpp"
#include "household/kitchen/plates.hpp"
#include "household/kitchen/trash_can.hpp"
#include "items/placement/placement.hpp"

namespace {

// Slices keep a reference to their forms, so these tables must outlive them; as constants of the
// namespace they do.
constexpr SliceForms bread_forms{food_prefab::bread, food_prefab::laid_bread, food_prefab::sausage_on_bread_stem,
                                 food_prefab::egg_on_bread};
constexpr SliceForms toast_forms{food_prefab::toast, food_prefab::laid_toast, food_prefab::sausage_on_toast_stem,
                                 food_prefab::egg_on_toast};

/// Where the next slice of sausage lands, by how many lie there already.
constexpr Vec2 sausage_spots[] = {{5, -10}, {-15, 1}, {0, 0}, {20, 3}, {-4, 9}};
// Taken from the table, so that a count below it has a spot to land on.
constexpr int most_sausage = std::size(sausage_spots);

bool is_sausage(const obj_item& topping) {
    return topping.is<obj_item_interact_sausage_sliced_single>();
}

void serve_on_plates(obj_item_interact_test& food) {
    food.objects_allowed_for_action.push_back(Kind::of<obj_interact_test_plate>());
    food.need_search_object_to_interact_on_load = true;
}

}  // namespace

StandingSlice::StandingSlice(const SliceForms& its_forms) : forms(its_forms) {
    serve_on_plates(*this);
}

void StandingSlice::_he_is_interat_with_me(obj_item& topping) {
    set_busy(false);
    obj_item* laid = spawn_beside(*this, forms.laid);
    // If no laid slice could be made, this one stays and the topping is merely set down.
    if (!laid) return positionate_v2(topping);

    // Subtracts the laid slice's own collision offset, so that it touches the surface at the same
    // point as the standing one did.
    laid->set_position(contact_point() - laid->furniture_collision_point());
    positionate_v2(*laid, Placing::fast);
    // The standing slice goes before the topping is passed on, so it is no longer there as plain
    // bread when the laid one tells the bags. After this line nothing may touch its members.
    destroy_now();
    laid->_he_is_interat_with_me(topping);
}

void StandingSlice::_i_am_interact_with_he(obj_item& target) {
    if (!target.is<obj_item_trash_can>()) destroy_now();
}

obj_interact_test_bread::obj_interact_test_bread() : StandingSlice(bread_forms) {
    for (const Kind target : {Kind::of<obj_interact_test_toaster>(), Kind::of<obj_item_interact_bread_pack>(),
                              Kind::of<obj_item_interact_pan>()}) {
        objects_allowed_for_action.push_back(target);
    }
}

void obj_interact_test_bread::_i_am_interact_with_he(obj_item& target) {
    // Must come before the base call, which destroys this slice.
    if (target.is<obj_interact_test_toaster>()) tell_bags_bread_is_gone(this);
    StandingSlice::_i_am_interact_with_he(target);
}

void obj_interact_test_bread::on_trash_can_interact() {
    tell_bags_bread_is_gone(this);
}

obj_interact_test_toast::obj_interact_test_toast() : StandingSlice(toast_forms) {}

LaidSlice::LaidSlice(const SliceForms& forms) : forms_(forms) {
    serve_on_plates(*this);
}

void LaidSlice::init() {
    obj_item_interact_test::init();
    // A path without a count means a plain slice.
    sausage_count = count_in_path(data.path()).value_or(0);
}

bool LaidSlice::has_room_for_sausage() const {
    return sausage_count < most_sausage;
}

void LaidSlice::leftPressedEvent() {
    if (is_busy()) return;
    lift();
    // A slice with sausage is carried as it lies; standing up would lose the topping.
    if (is_plain()) hand_out(*this, forms_.standing, "");
}

Vec2 LaidSlice::get_coords(const obj_item& topping) const {
    // With 3 slices there the next lands at (20, 3) from the centre. The check for room also keeps
    // the index inside the table, and other toppings go to the centre.
    return is_sausage(topping) && has_room_for_sausage() ? position() + sausage_spots[sausage_count] : position();
}

void LaidSlice::_he_is_interat_with_me(obj_item& topping) {
    set_busy(false);
    topping.destroy_now();
    if (is_sausage(topping)) return take_sausage();

    if (is<obj_interact_test_bread_toast_lie>()) tell_bags_bread_is_gone(this);
    turn_into(*this, forms_.with_egg);
}

/// One slice is enough to cover a plain piece.
void LaidSlice::take_sausage() {
    if (is_plain()) tell_bags_bread_is_gone(this);
    // A plain piece jumps from 0 to 5 and is full at once, while one with 3 slices goes to 4.
    turn_into(*this, path_with_count(forms_.with_sausage_stem, is_plain() ? most_sausage : sausage_count + 1));
}

obj_interact_test_bread_toast_lie::obj_interact_test_bread_toast_lie() : LaidSlice(bread_forms) {}

void obj_interact_test_bread_toast_lie::on_trash_can_interact() {
    tell_bags_bread_is_gone(this);
}

obj_interact_test_toast_lie::obj_interact_test_toast_lie() : LaidSlice(toast_forms) {}

obj_interact_bred_toast_egg::obj_interact_bred_toast_egg() {
    serve_on_plates(*this);
}

obj_item_interact_sausage_sliced_single::obj_item_interact_sausage_sliced_single() {
    objects_allowed_for_action = {Kind::of<LaidSlice>(), Kind::of<StandingSlice>()};
}

bool obj_item_interact_sausage_sliced_single::is_can_interact(const obj_item& target) const {
    const auto* laid = dynamic_cast<const LaidSlice*>(&target);
    // A target that isn't a `LaidSlice` fails the cast and is accepted; a laid one refuses once it
    // holds 5.
    return !laid || laid->has_room_for_sausage();
}
