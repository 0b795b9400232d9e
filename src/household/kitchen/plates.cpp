/*
 * Lets plates carry food and one another. A dropped item becomes the plate's child through
 * `put_on`, with a standing slice first exchanged for its laid form. At load a stack is rebuilt
 * from the heights that the plates had at `init`, and a press is ignored while a holder in the
 * stack still waits for its item.
 */
#include "household/kitchen/plates.hpp"

#include <algorithm>

#include "household/bread/slices.hpp"
#include "household/food/changing.hpp"
#include "household/food/chicken.hpp"
#include "household/kitchen/microwave.hpp"

namespace {

constexpr struct {
    std::string_view sprite;
    Color color;
} plate_colors[] = {
    {R"(sprites\items\dishes\plate_0.png)", {55, 147, 109}},
    {R"(sprites\items\dishes\plate_1.png)", {69, 129, 219}},
    {R"(sprites\items\dishes\plate_2.png)", {171, 18, 196}},
    {R"(sprites\items\dishes\plate_3.png)", {245, 92, 114}},
};

constexpr Vec2 bread_offset{0, -5};
constexpr Vec2 chicken_offset{0, 7.5};
constexpr Vec2 grip_margin{14, 22};

}  // namespace

obj_interact_test_plate::obj_interact_test_plate() {
    objects_allowed_for_action = {Kind::of<obj_interact_test_plate>()};
    need_search_object_to_interact_on_load = true;
}

void obj_interact_test_plate::init() {
    obj_item_interact_test_holder::init();
    // Kept because restacking moves the plates, while `lay_right_on` must compare the heights they
    // were loaded with.
    saved_y_ = y;
    for (const auto& plate : plate_colors) {
        // The sprite path must match in full, backslashes included. A plate with another sprite
        // keeps the colour it had.
        if (plate.sprite == data.sprite()) color = plate.color;
    }
}

void obj_interact_test_plate::place_at_load() {
    // Set only during placement at load, so a plate dropped by hand later may go onto a plate at
    // another height.
    is_restacking_ = true;
    obj_item_interact_test_holder::place_at_load();
    is_restacking_ = false;
}

bool obj_interact_test_plate::is_can_interact(const obj_item& target) const {
    const auto* plate = dynamic_cast<const obj_interact_test_plate*>(&target);
    if (plate && is_restacking_ && !lay_right_on(*plate)) return false;
    return obj_item_interact_test_holder::is_can_interact(target);
}

/// All the plates of a stack overlap, and would otherwise be stacked again in the order of the room file.
bool obj_interact_test_plate::lay_right_on(const obj_interact_test_plate& other) const {
    const double rise = other.saved_y_ - saved_y_;
    // Since y grows downward, the other plate must lie level or lower, by less than one and a half
    // plate steps. If a step is 10, a plate 10 below is accepted, and one 20 below or 10 above is
    // not.
    return rise >= 0 && rise < 1.5 * furniture_collision_point().y;
}

Vec2 obj_interact_test_plate::get_coords(const obj_item& dropped) const {
    if (dropped.is<StandingSlice>() || dropped.is<obj_interact_test_bread_toast_lie>()) {
        return position() + bread_offset;
    }
    return dropped.is<Chicken>() ? position() + chicken_offset : position();
}

void obj_interact_test_plate::_he_is_interat_with_me(obj_item& dropped) {
    set_busy(false);
    const auto* slice = dropped.as<StandingSlice>();
    // The offset is the one `get_coords` gives a standing slice, so the laid form appears where
    // that slice came to rest.
    obj_item* served = slice ? spawn_beside(*this, slice->forms.laid, bread_offset) : &dropped;
    if (!served) return;
    put_on(*this, *served);
    is_hold_some = true;
}

/// A chicken hides all but a sliver of its plate, so a laden plate can be held from just outside its rim.
bool obj_interact_test_plate::is_hit(Vec2 point) const {
    if (!is_hold_some) return box_contains(point);
    Rect grip = box().grown({grip_margin.x, 0});
    // A plate that stands on another gets no extra room below, where it would take presses meant
    // for the lower plate.
    if (!cast<obj_interact_test_plate>(parent)) grip.bottom += grip_margin.y;
    return grip.contains(point);
}

void obj_interact_test_plate::leftPressedEvent() {
    if (!is_stack_waiting_for_something()) obj_item_interact_test_holder::leftPressedEvent();
}

bool obj_interact_test_plate::is_stack_waiting_for_something() const {
    const std::vector<obj_item*> stack = descendants();
    return std::any_of(stack.begin(), stack.end(), [](const obj_item* item) {
        // A holder that is busy but still empty has something on its way to it, and lifting the
        // stack would move it from under that item. A busy holder that is already laden does not
        // block the press.
        return item->is<obj_item_interact_test_holder>() && item->is_busy() && !item->is_hold_some;
    });
}

obj_item_plate::obj_item_plate() {
    objects_allowed_for_holders = {Kind::of<obj_item_microvave>()};
}

void obj_item_plate::on_item_add() {
    obj_item::on_item_add();
    // Relies on `parent` being set before this hook runs, as `put_on` does. Without a parent it is
    // false.
    on_table = parent && parent->is<obj_item_table>();
}
