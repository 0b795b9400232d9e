#include "guests/guest/guest.hpp"
#include "guests/tutorial/lesson.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "hotel/tablet/controls.hpp"
#include "household/living/aquarium.hpp"

namespace {

void prepare_fish(Script& script) {
    walk_guest_into_place();
    for (obj_pers& guest : each<obj_pers>()) guest.add_task(Action::wave);
    make_wish(script, {WishType::activity, "fish"});
    for (obj_item& food : each<obj_item_interact_fish_food>()) {
        food.can_be_added_to_planshet = food.can_scroll_room = false;
        food.mt_enable = true;
    }
}

void show_feeding(Script& /*script*/) {
    // The food may have been put down behind one of these, which would take its presses.
    set_touch_of_all<obj_planshet_lentochka>(false);
    set_touch_of_all<obj_wish>(false);
    show_drag(the<obj_item_interact_fish_food>(), the<obj_item_interact_aquarium_test_futniture>(), 0.5);
}

/// The gauge ends this lesson.
void show_first_hearts(Script& script) {
    show_heart_tour(script);
}

constexpr Step fish_steps[]{show_feeding, show_first_hearts};

}  // namespace

const Lesson fish_lesson{
    .prepare = prepare_fish,
    .steps = fish_steps,
    .first_hint = 7,
    .repeat = 6,
    .things = boxes_of<obj_item_interact_fish_food, obj_item_interact_aquarium_test_futniture>,
};
