#include "guests/tutorial/tutorial.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/world/instances.hpp"
#include "engine/world/view.hpp"
#include "framework/globals.hpp"
#include "framework/saves/hotel_state.hpp"
#include "framework/screen/screen.hpp"
#include "framework/upcalls.hpp"
#include "guests/guest/guest.hpp"
#include "guests/hints/hints.hpp"
#include "guests/hints/wish_guide.hpp"
#include "guests/rewards/pickups.hpp"
#include "guests/stay/days.hpp"
#include "guests/wishes/scenario_controller.hpp"
#include "guests/wishes/wish_buttons.hpp"
#include "guests/wishes/wish_cloud.hpp"
#include "guests/wishes/wish_list_dialog.hpp"
#include "hotel/floor/camera.hpp"
#include "hotel/painting/paint_buttons.hpp"
#include "hotel/painting/paint_screen.hpp"
#include "hotel/rooms/room_controller.hpp"
#include "hotel/tablet/controls.hpp"
#include "hotel/tablet/icon.hpp"
#include "hotel/tablet/tablet.hpp"
#include "hotel/tablet/tutorial_steps.hpp"
#include "household/eggs/egg_box.hpp"
#include "household/eggs/eggs.hpp"
#include "household/eggs/pan.hpp"
#include "household/kitchen/fridge.hpp"
#include "household/kitchen/stove.hpp"
#include "household/living/aquarium.hpp"
#include "household/living/wish_board.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/kinds/door.hpp"

// A lesson is a list of steps, one of which runs whenever the tutorial's alarm rings. Most only show a hand: it is the
// thing under that hand that moves the step on when the child does as shown, or back when the child undoes it.

namespace {

using Script = obj_scenario_controller;
using Step = void (*)(Script&);

constexpr std::string_view sofa_paint_set = "sofa_1";
constexpr int wished_color = 5;
constexpr std::string_view wished_skin = "soft_furniture\\sofa_6";
constexpr Vec2 free_wall{-210, 200};
constexpr int egg_door = 1;
constexpr int close_guide_step = 3;

// Timing

void ring_in(Script& script, double time) {
    script.alarm[Script::tutorial_alarm] = seconds(time);
}

void go_on_in(Script& script, double time) {
    script.set_ftue_step(script.stage_ftue + 1, seconds(time));
}

void make_wish(Script& script, const Wish& wish, int delay = seconds(2)) {
    set_room_wish(current_suite(), wish);
    script.alarm[Script::poll_alarm] = delay;
}

// Hands. None is shown for a thing that is not there, and the step runs again.

void point_at(const Instance* target) {
    if (target) help_hand(target->position(), {}, target->is_on_interface());
}

template <class Target>
void point_at_the(Script& /*script*/) {
    point_at(the<Target>());
}

void show_drag(const Instance* from, const Instance* onto, double time, Vec2 offset = {}) {
    if (!from || !onto) return;
    start_hand_guide({
        {from->position(), true, seconds(0.5)},
        {from->position(), true, seconds(1)},
        {onto->position() + offset, false, static_cast<double>(seconds(time))},
    });
}

/// False when no heart is left.
bool show_heart_tour(Script& script) {
    std::vector<Vec2> hearts;
    for (const obj_heart& heart : each<obj_heart>()) hearts.push_back(standard_coords_to_GUI({heart.x, heart.y - 30}));
    if (hearts.empty()) return false;

    const Vec2 first = hearts.back();
    hearts.pop_back();
    help_hand(first, hearts, true);
    ring_in(script, 6);
    return true;
}

void end_lesson_after_hearts(Script& script) {
    if (!show_heart_tour(script)) script.next_ftue();
}

// The guest

/// Near the view's right edge, but on a very wide screen not behind the living room's wall.
double guests_place() {
    return std::min(global().view_x_2 - 220, 1110.0);
}

void walk_guest_into_place() {
    for (obj_pers& guest : each<obj_pers>()) guest.add_move(guests_place());
}

/// The view has moved on without the guest, who catches up from just beyond its edge.
void have_guest_follow(double x) {
    set_touch_of_all<obj_item>(false);
    for (obj_pers& guest : each<obj_pers>()) {
        guest.tar_x = guest.x = global().view_x_2 + 100;
        guest.add_move(x);
    }
}

// Feeding the fish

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

// Painting the sofa, and changing its skin

/// Gives the sofa's picture.
std::string open_up_sofa() {
    std::string picture;
    for (obj_item& piece : each<obj_item_furniture>()) {
        if (piece.data.paint_info().item() != sofa_paint_set) continue;
        piece.mt_enable = true;
        picture = piece.data.sprite();
    }
    return picture;
}

void prepare_paint(Script& script) {
    walk_guest_into_place();
    open_up_sofa();
    make_wish(script, {WishType::paint, std::string(sofa_paint_set), wished_color});
}

void prepare_skin(Script& script) {
    walk_guest_into_place();
    make_wish(script, {WishType::skin, std::string(wished_skin), -1, open_up_sofa()});
    script.close_skins = {std::string(wished_skin)};
}

void point_at_sofa(Script& /*script*/) {
    for (const obj_item& piece : each<obj_item_furniture>()) {
        if (piece.mt_enable) point_at(&piece);
    }
}

/// A tap beside the sofa's button puts it away.
void point_at_sofas_button(Script& script) {
    if (const Instance* button = the<obj_item_btn>()) return point_at(button);
    point_at_sofa(script);
}

void point_at_wished_color(Script& /*script*/) {
    point_at(each<obj_paint_btn_palitra>().first_where([](const auto& blob) { return blob.ind == wished_color; }));
}

void show_zigzag(const Rect& area, int lines) {
    std::vector<Vec2> path;
    for (int line = 0; line < lines; ++line) {
        const double y = mix(area.top, area.bottom, line / (lines - 1.0));
        if (line > 0) path.push_back({area.left, y});
        path.push_back({area.right, y});
    }
    help_hand(area.corner(), path, true);
}

/// A short stroke gets the child started. It cannot fill the sofa, so after that the hand scrubs all of it.
void show_stroke(Script& script) {
    const auto* screen = the<obj_paint_controller>();
    const PaintedPart* sofa = screen ? screen->part() : nullptr;
    if (!sofa) return;
    const Vec2 middle = screen->position() + obj_paint_controller::pos_draw;
    if (sofa->coverage().count_of(wished_color) == 0) return show_zigzag(Rect::centred(middle, {200, 60}), 2);
    show_zigzag(Rect::centred(middle, sofa->size()).grown(both(-brush_size)), 5);
    ring_in(script, 7);
}

void point_at_paint_accept(Script& script) {
    point_at(the<obj_paint_btn_accept>());
    ring_in(script, 6);
}

void point_at_wished_skin(Script& /*script*/) {
    for (const obj_planshet& tablet : each<obj_planshet>()) {
        if (!tablet.is_spawner) point_at(tablet.icon(tutorial_skin_entry));
    }
}

constexpr Step paint_steps[]{
    point_at_sofa,
    point_at_the<obj_planshet_btn_close>,
    point_at_sofas_button,
    point_at_wished_color,
    show_stroke,
    point_at_paint_accept,
    end_lesson_after_hearts,
};

constexpr Step skin_steps[]{
    point_at_sofa,        point_at_the<obj_planshet_btn_close>,  point_at_sofas_button,
    point_at_wished_skin, point_at_the<obj_planshet_btn_accept>, end_lesson_after_hearts,
};

// The wish list and the catalogue

void prepare_wish_list(Script& /*script*/) {
    for (camera& view : each<camera>()) view.velocity = -70;
}

void bring_guest_to_board(Script& script) {
    have_guest_follow(guests_place());
    go_on_in(script, 5);
}

void point_at_board(Script& /*script*/) {
    set_touch_of_all<obj_item_wish_list>(true);
    point_at(the<obj_item_wish_list>());
}

void underline_last_wish(Script& script) {
    if (const auto* list = the<obj_wish_list_dlg>()) {
        const Vec2 middle = list->position() + Vec2{0, 155};
        start_hand_guide({{middle - Vec2{105, 0}, false, seconds(0.3)}, {middle + Vec2{105, 0}, false, seconds(1)}},
                         true);
    }
    go_on_in(script, 3);
}

void close_list(Script& script) {
    for (obj_wish_list_dlg& list : each<obj_wish_list_dlg>()) list.close();
    go_on_in(script, 1);
}

void point_at_ribbon(Script& /*script*/) {
    const obj_planshet* tablet = decor_tablet();
    if (!tablet || !tablet->lentochka) return;
    tablet->lentochka->mt_enable = true;
    help_hand(tablet->lentochka->position() + Vec2{40, 0}, {}, true);
}

void show_hanging_picture(Script& /*script*/) {
    const obj_planshet* tablet = decor_tablet();
    const Instance* icon = tablet ? tablet->icon(tutorial_decor_entry) : nullptr;
    if (icon) help_hand(icon->position(), {standard_coords_to_GUI(free_wall)}, true);
}

void wait_for_drop(Script& script) {
    script.alarm[Script::tutorial_alarm] = Alarm::off;
}

void show_list_again(Script& script) {
    open_wish_list();
    go_on_in(script, 1.5);
}

/// The list shows its ticks from the next step on.
void tick_wish_off(Script& script) {
    go_on_in(script, 1.5);
}

void show_list_hearts(Script& script) {
    if (!show_heart_tour(script)) script.set_ftue_step(script.stage_ftue + 1, 1);
}

void end_lesson(Script& script) {
    script.next_ftue();
}

constexpr Step wish_list_steps[]{
    bring_guest_to_board, point_at_board,  underline_last_wish, close_list, point_at_ribbon,  show_hanging_picture,
    wait_for_drop,        show_list_again, tick_wish_off,       close_list, show_list_hearts, end_lesson,
};

// Frying an egg

void prepare_eggs(Script& /*script*/) {
    constexpr double kitchen_offset = -2700;
    constexpr int glide_frames = 36;
    for (camera& view : each<camera>()) {
        const double way = kitchen_offset - view.camera_offset_x;
        view.velocity = way * (1 - camera::inertia) / (1 - std::pow(camera::inertia, glide_frames));
    }
}

void bring_guest_to_kitchen(Script& script) {
    have_guest_follow(-2100);
    go_on_in(script, 7);
}

void wish_for_eggs(Script& script) {
    make_wish(script, {WishType::food, "eggs"}, 1);
    go_on_in(script, 1);
}

void point_at_hint_button(Script& script) {
    auto* button = the<obj_btn_help_wish>();
    if (!button || !at_least(button->alpha, 1)) return ring_in(script, 1);
    button->mt_enable = true;
    help_hand(standard_coords_to_GUI(button->position()), {}, true);
}

void point_at_guides_cross(Script& /*script*/) {
    if (const auto* guide = the<obj_wish_hint_dlg>()) point_at(guide->close_btn);
}

void show_cracking_egg(Script& /*script*/) {
    show_drag(the<obj_item_interact_eggs_pack>(), the<obj_item_interact_pan>(), 1);
}

void point_at_stove(Script& /*script*/) {
    set_touch_of_all<obj_item_interact_eggs_pack>(false);
    set_touch_of_all<obj_item_interact_egg>(false);
    point_at(the<obj_item_stove>());
}

void show_serving(Script& /*script*/) {
    set_touch_of_all<obj_item_stove>(false);
    show_drag(the<obj_item_interact_fried_egg>(), the<obj_pers>(), 1, {0, -180});
}

/// This is a new hotel's first save.
void end_day_after_hearts(Script& script) {
    if (show_heart_tour(script)) return;
    set_tutorial_stage(Tutorial::tips);
    global().hotel_data.set("day_timer", 0);
    save_hotel_data_even_in_tutorial();
    for (obj_room_controller& room : each<obj_room_controller>()) room.save_room_even_in_tutorial();
    day_end();
}

constexpr Step egg_steps[]{
    bring_guest_to_kitchen, wish_for_eggs,  point_at_hint_button, point_at_guides_cross, point_at_the<obj_item_fridge>,
    show_cracking_egg,      point_at_stove, show_serving,         end_day_after_hearts,
};

struct Lesson {
    Tutorial stage;
    Step prepare;
    std::span<const Step> steps;
    /// Seconds to the first step, and from any step to its next run unless it says otherwise.
    double first_hint;
    double repeat;
};

constexpr Lesson lessons[]{
    {Tutorial::fish, prepare_fish, fish_steps, 7, 6}, {Tutorial::paint, prepare_paint, paint_steps, 4, 4},
    {Tutorial::skin, prepare_skin, skin_steps, 4, 4}, {Tutorial::wish_list, prepare_wish_list, wish_list_steps, 2, 4},
    {Tutorial::eggs, prepare_eggs, egg_steps, 2, 4},
};

const Lesson* present_lesson() {
    for (const Lesson& lesson : lessons) {
        if (lesson.stage == tutorial_stage()) return &lesson;
    }
    return nullptr;
}

}  // namespace

void prepare_tutorial_stage(obj_scenario_controller& controller) {
    const Lesson* lesson = present_lesson();
    if (!lesson) return;
    lesson->prepare(controller);
    send_event("other", "new_ftue", "start", static_cast<int>(lesson->stage));
    ring_in(controller, lesson->first_hint);
}

void run_tutorial_step(obj_scenario_controller& controller) {
    const Lesson* lesson = present_lesson();
    if (!lesson || controller.stage_ftue >= std::ssize(lesson->steps)) return;
    ring_in(controller, lesson->repeat);
    lesson->steps[controller.stage_ftue](controller);
}

void tell_tutorial_guide_has_closed() {
    if (tutorial_stage() != Tutorial::eggs) return;
    if (is_tutorial_at(Tutorial::eggs, close_guide_step)) go_on_in(*the<Script>(), 1);
    for (obj_item_door& door : each<obj_item_door>()) {
        if (door.index == egg_door && cast<obj_item_fridge>(door.parent)) door.mt_enable = true;
    }
    set_touch_of_all<obj_item_interact_eggs_pack>(true);
    set_touch_of_all<obj_item_stove>(true);
}
