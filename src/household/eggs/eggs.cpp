/*
 * Takes an egg from its box through the pan to the finished dish. A raw egg dropped into the pan
 * reports itself used up and is destroyed, while the pan spawns the animated egg. That one cracks,
 * lies raw until the pan calls `friing`, cooks, and is replaced by the finished egg. The animation
 * being played is the state that its methods test.
 */
#include "household/eggs/eggs.hpp"

#include "framework/saves/hotel_state.hpp"
#include "framework/sound/sound.hpp"
#include "household/bread/slices.hpp"
#include "household/eggs/egg_box.hpp"
#include "household/eggs/pan.hpp"
#include "household/food/changing.hpp"
#include "household/food/prefabs.hpp"
#include "household/kitchen/plates.hpp"
#include "household/kitchen/trash_can.hpp"
#include "items/tutorial_steps.hpp"
#include "items/upcalls.hpp"

namespace {

constexpr std::string_view animation_cracking = "action1";
constexpr std::string_view animation_raw = "idle1";
constexpr std::string_view animation_coocking = "action2";
constexpr std::string_view animation_ready = "idle2";

}  // namespace

void TutorialEgg::init() {
    obj_item_interact_test::init();
    // Read once, so an egg made during the tutorial still flies home if the tutorial ends while it
    // is about.
    is_from_tutorial_ = !tutorial_over();
}

bool TutorialEgg::drop_onto_target(bool load) {
    if (obj_item_interact_test::drop_onto_target(load)) return true;

    obj_item* target = is_from_tutorial_ ? home() : nullptr;
    // A home that is occupied or busy cannot take the egg, and the drop then counts as failed.
    if (!target || target->is_hold_some || target->is_busy_variable) return false;
    leave_holder();
    send_to_target(*target, load);
    return true;
}

obj_item_interact_egg::obj_item_interact_egg() {
    objects_allowed_for_action = {Kind::of<obj_item_interact_eggs_pack>(), Kind::of<obj_item_interact_pan>()};
}

void obj_item_interact_egg::init() {
    TutorialEgg::init();
    // It is carried above the finger, and must still reach a pan that the finger is on or just over.
    hand_set_box = image().bounds();
    hand_set_box->bottom += 40;
}

bool obj_item_interact_egg::drop_onto_target(bool load) {
    if (!TutorialEgg::drop_onto_target(load)) return false;
    // A drop also succeeds when the egg goes back into a box, so the target's kind is checked
    // before the lesson moves on.
    if (cast<obj_item_interact_pan>(action_target) && is_tutorial_at(Tutorial::eggs, egg_step::crack_egg)) {
        set_touch_of_all<obj_item_interact_eggs_pack>(false);
        go_to_tutorial_step(egg_step::switch_stove_on, 4);
    }
    return true;
}

void obj_item_interact_egg::_i_am_interact_with_he(obj_item& target) {
    if (target.is<obj_item_trash_can>()) return;
    // The pan uses the egg up just as throwing it away does, so the boxes are told, and before the
    // egg is destroyed. An egg put back into a box is not reported.
    if (target.is<obj_item_interact_pan>()) on_trash_can_interact();
    destroy_now();
}

void obj_item_interact_egg::on_trash_can_interact() {
    for (auto& box : each<obj_item_interact_eggs_pack>()) box.destroyed(data.path(), this);
}

obj_item* obj_item_interact_egg::home() const {
    return the<obj_item_interact_eggs_pack>();
}

obj_item_interact_fried_egg::obj_item_interact_fried_egg() {
    objects_allowed_for_action = {Kind::of<obj_item_interact_pan>(), Kind::of<obj_interact_test_plate>(),
                                  Kind::of<LaidSlice>(), Kind::of<StandingSlice>()};
    need_search_object_to_interact_on_load = true;
    is_anim = true;
    animation_idle = animation_after_interact = animation_raw;
    animation_interact = animation_cracking;
}

bool obj_item_interact_fried_egg::is_can_interact(const obj_item& target) const {
    // One that was left raw belongs in its pan, whatever stands next to that.
    if (skeleton().is_playing(animation_raw)) return target.is<obj_item_interact_pan>();
    const auto* laid = dynamic_cast<const LaidSlice*>(&target);
    // A target that is no laid slice gives a null pointer here and is accepted.
    return !laid || laid->is_plain();
}

void obj_item_interact_fried_egg::_i_am_interact_with_he(obj_item& target) {
    // A finished egg put back into the pan is not playing the raw animation, so it does not crack
    // again.
    if (!target.is<obj_item_interact_pan>() || !skeleton().is_playing(animation_raw)) return;
    skeleton().play(animation_cracking);
    // Until it is done, a press on it lifts the pan.
    mt_enable = false;
    set_busy(true);
}

void obj_item_interact_fried_egg::friing() {
    // The pan calls this in every frame on the heat. Testing for raw lets the cracking end first
    // and keeps the cooking from starting over.
    if (skeleton().is_playing(animation_raw)) skeleton().play(animation_coocking);
}

void obj_item_interact_fried_egg::animation_end_callback() {
    if (skeleton().is_playing(animation_coocking)) return finish_frying();
    TutorialEgg::animation_end_callback();
}

void obj_item_interact_fried_egg::finish_frying() {
    // The egg is made touchable and idle before the swap, because it stays in the pan if the
    // finished egg cannot be spawned.
    skeleton().play(animation_ready);
    mt_enable = true;
    set_busy(false);
    snd(snd_egg_cooked);

    obj_item* fried = turn_into(*this, food_prefab::fried_egg, {}, {0, -1});
    if (!fried || !in_lesson(Tutorial::eggs)) return;
    fried->can_scroll_room = false;
    set_touch_of_all<obj_item_interact_eggs_pack>(false);
    // Either step leads to serving, and at another step the lesson is left where it is.
    if (tutorial_step() == egg_step::crack_egg || tutorial_step() == egg_step::switch_stove_on) {
        go_to_tutorial_step(egg_step::serve);
    }
}

obj_item* obj_item_interact_fried_egg::home() const {
    return the<obj_item_interact_pan>();
}
