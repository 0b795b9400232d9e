/*
 * Takes an item into the guest's hands and, if it is meant for the mouth, through a meal.
 * give_item replaces the queue with take_item and may append a task for eating or drinking. That
 * task sets ignor, and finish_meal lifts it when the animation ends. The wish's name waits in meal
 * from the queueing until then, as the food itself is used up before. Whatever is still in the
 * hands follows a bone of the skeleton at each end step, until it is put down or handed to the
 * finger.
 */
#include <utility>

#include "engine/graphics/draw.hpp"
#include "framework/screen/screen.hpp"
#include "framework/sound/sound.hpp"
#include "framework/upcalls.hpp"
#include "guests/guest/guest.hpp"
#include "guests/wishes/dishes.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "household/eggs/eggs.hpp"
#include "household/kitchen/plates.hpp"
#include "items/depth_layers.hpp"
#include "items/interactions/liquids.hpp"
#include "items/placement/placement.hpp"

namespace {

constexpr int holding_time = seconds(10);
/// What is dropped higher than this above its feet is meant for its mouth.
constexpr double chin_height = 160;
constexpr int hearts_for_unasked_meal = 3;

/// More gently than a child would, and in an arc.
void put_down(obj_item& item) {
    constexpr double gentleness = 1.3;
    item.set_hold_by_pers(false);
    item.depth = dragged_item_depth;
    item.stable_curve = item.is_need_reset_chanels = true;
    // The speed is lowered just for positionate_v2 and set back after it, so the item does not get
    // slower with each time it is put down.
    item.spd /= gentleness;
    positionate_v2(item);
    item.spd *= gentleness;

    if (item.is_move_by_curve) {
        item.chanel_y = item.st.y > item.tr.y ? move_channel::put_up : move_channel::put_down;
    } else {
        item.chanel_x = item.chanel_y = move_channel::glide;
    }
    item.mt_enable = item.visible = true;
}

void use_up(obj_item& food) {
    food.on_trash_can_interact();
    food.destroy_now();
}

}  // namespace

bool obj_pers::refuses_items() const {
    // A meal under the name "" refuses items too: what counts is that the optional is set.
    return meal || cur_state == Posture::lying || is_on_seat();
}

bool obj_pers::give_item(obj_item& item) {
    if (refuses_items()) {
        put_down(item);
        return false;
    }
    // Has to come before hold_item_id is overwritten, or the item held until now would not be put
    // down.
    drop_item();
    hold_item_id = item;
    hold_timer = holding_time;
    add_task(Action::take_item, Queueing::replace);
    item.set_hold_by_pers();

    // With the feet at 900 an item let go at 700 is meant for the mouth, and one at 780 for the
    // hands unless obj_in_cur_task holds for it.
    const bool is_for_mouth = item.y < y - chin_height || obj_in_cur_task(item, current_suite());
    send_event("other", "characters", is_for_mouth ? "drag_in_head" : "drag_in_hands");
    if (is_for_mouth && can_be_consumed(item)) queue_meal(item);
    return true;
}

void obj_pers::queue_meal(obj_item& item) {
    if (const auto* vessel = item.as<DrinkingVessel>()) {
        // Appending the task leaves this name alone; with Queueing::replace, tasks_delete would
        // run clear_meal and lose it.
        meal = drink_wish_name(vessel->drink());
        return add_task(Action::drink);
    }
    const std::vector<obj_item*> served = food_on_plate(item);
    meal = food_wish_name((served.empty() ? item : *served.back()).data.sprite());
    add_task(served.empty() ? Action::eat_from_hand : Action::eat_from_plate);
}

void obj_pers::count_down_hold() {
    // The count goes on below zero during other tasks, so an overdue item is put down as soon as
    // the queue is empty.
    if (--hold_timer < 0 && tasks.empty()) add_task(Action::put_item_down, Queueing::replace);
}

void obj_pers::drop_item() {
    if (obj_item* item = std::exchange(hold_item_id, nullptr)) put_down(*item);
}

void obj_pers::hand_item_to_finger() {
    obj_item& item = *std::exchange(hold_item_id, nullptr);
    item.set_hold_by_pers(false);
    item.visible = item.mt_enable = item.is_taked_from_pers = true;
    item.is_busy_variable = item.is_ignor_moving = false;
    item.take_finger_from(*this);
    // The item keeps its distance from the finger and does not jump to it.
    item.md_x = item.x - mt_mouse_x;
    item.md_y = item.y - mt_mouse_y;
    add_task(Action::lose_item, Queueing::replace);
}

void obj_pers::on_end_step() {
    obj_item* item = hold_item_id;
    if (!item) return;
    const Vec2 hands = position() + skeleton().bone_position("item").value_or(Vec2());
    item->set_position(hands - item->furniture_collision_point());
    item->depth = depth - 1;
    item->move_childs();
}

/// The skeleton draws its own plate, glass or cup, so the real one is hidden meanwhile.
void obj_pers::begin_meal() {
    ignor = true;
    // A finger that is already down must not turn into a tap or a drag during the meal.
    pressed = false;
    if (hold_item_id) hold_item_id->visible = false;
}

/// The bone is scaled by a half, and takes the food by its contact point.
void obj_pers::take_food(const obj_item& food) {
    // A contact point of 10, 30 gives an offset of -20, -60, which the halved bone brings back to
    // -10, -30.
    skeleton().attach("food1", food.image(), {.at = food.data.unmirrored_collision_point() * -2, .scale = both(2)});
}

void obj_pers::eat_from_hand() {
    begin_meal();
    say(snd_character_yum_yum_woman, snd_character_yum_yum_man);
    if (obj_item* food = std::exchange(hold_item_id, nullptr)) {
        take_food(*food);
        use_up(*food);
    }
}

void obj_pers::eat_from_plate() {
    begin_meal();
    say(snd_character_yum_yum_woman, snd_character_yum_yum_man);
    // Queued before the plate is looked for, so the guest leaves the holding posture also without
    // one.
    add_task(Action::put_item_down);

    auto* plate = cast<obj_interact_test_plate>(hold_item_id);
    if (!plate) return;
    skeleton().set_slot_color("slot_1", plate->color);
    plate->is_busy_variable = plate->is_hold_some = false;
    for (obj_item* food : each<obj_item>().where([&](const obj_item& item) { return item.parent == plate; })) {
        take_food(*food);
        use_up(*food);
    }
}

void obj_pers::drink() {
    begin_meal();
    snd(snd_items_drink_water);
    add_task(Action::put_item_down);

    auto* vessel = cast<DrinkingVessel>(hold_item_id);
    skeleton().play(vessel && vessel->is_cup() ? "act_drink_cup" : "act_drink_glass");
    const LiquidData liquid = vessel ? vessel->drink() : LiquidData();
    skeleton().set_slot_color("w3", liquid.slot_top_color, liquid.alpha_top);
    skeleton().set_slot_color("w4", liquid.slot_base_color, liquid.alpha_base_spill);
    if (vessel) vessel->drain();
}

void obj_pers::finish_meal(WishType kind) {
    send_event("other", "characters", kind == WishType::food ? "eating" : "drinking");
    // Copied because clear_meal resets it, while check_wish still needs the name.
    const std::string dish = meal.value_or("");
    clear_meal();
    if (!check_wish(kind, dish)) spawn_hearts(hearts_for_unasked_meal);
}

void obj_pers::clear_meal() {
    meal.reset();
    ignor = false;
    skeleton().attach("food1", {});
    if (hold_item_id) hold_item_id->visible = true;
}

bool obj_pers::check_wish(WishType kind, std::string_view name) {
    auto* controller = the<obj_scenario_controller>();
    return controller && the<obj_wish>() && controller->check_scen(kind, name);
}

/// Shows where the dragged item can be dropped.
void obj_pers::on_draw_gui() {
    obj_item* offered = drag_id();
    if (!offered || refuses_items()) return;
    // During the tutorial only a fried egg gets a mark, and only at the mouth.
    if (!tutorial_over() && !offered->is<obj_item_interact_fried_egg>()) return;

    const auto mark = [&](std::string_view image, double height) {
        draw_image(Image::builtin(image), {.at = standard_coords_to_GUI({x, y - height})});
    };
    if (tutorial_over()) mark("spr_pers_hand", 90);
    if (can_be_consumed(*offered)) mark("spr_pers_mouth", 200);
}
