/*
 * Moves a tablet in from the left edge and out again, together with its buttons, ribbon, list and
 * the shield over the room. `open_path` and `close` only start the slides and set `busy`;
 * `on_path_end` flips `is_open` and does the rest once the tablet arrives. So busy while not open
 * means opening, and busy while open means closing. The spawner is told when a close begins and
 * when either slide has ended. `init` must have run first, as a tablet asked to open or close
 * before that destroys itself.
 */
#include "hotel/tablet/tablet.hpp"

#include <algorithm>

#include "engine/world/view.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/loading.hpp"
#include "framework/sound/sound.hpp"
#include "framework/widgets/popup_button.hpp"
#include "hotel/floor/floor_buttons.hpp"
#include "hotel/tablet/decor_spawner.hpp"
#include "hotel/upcalls.hpp"
#include "items/placement/placement.hpp"
#include "items/tutorial_steps.hpp"

namespace {

constexpr double slide_speed = 100;

// The top edge that centres the tablet: an interface 1080 high gives 540 - 287 = 253.
double centred_top() {
    return view().interface_size.y / 2 - 287;
}

// The path is relative to where the instance stands, so callers pass the way still to go, not a
// target.
void slide_sideways(Instance& instance, double distance, double end_pace) {
    instance.follow_path({{{0, 0}, 0.2}, {{distance, 0}, end_pace}}, slide_speed);
}

void put_dragged_items_down() {
    for (obj_item& item : each<obj_item>()) {
        if (!item.md) continue;
        item.let_go();
        positionate_v2(item, Placing::fast);
    }
}

/// Fills the place of the accept button on a tablet that has nothing to accept.
obj_btn& create_empty_plate(Vec2 at, double depth) {
    auto& plate = instance_create<obj_dialog_gui_btn>(at, depth);
    plate.set_image(loadSprite("painting/btn_empty.png", "btn_empty_"));
    plate.mt_enable = false;
    plate.btn_frozen = true;
    return plate;
}

template <class Button>
obj_btn& create_button(obj_planshet& tablet, Vec2 at) {
    auto& button = instance_create<Button>(at, tablet.depth - 1);
    button.papa = tablet;
    return button;
}

}  // namespace

void obj_planshet::on_create() {
    mt_gui = true;
    set_image(loadSprite("painting/tablet_new.png", "spr_paint_tablet_new"));
    // With the origin in the corner, an x of minus the width puts the tablet exactly out of sight,
    // and 0 lays it against the left edge.
    image().set_origin({});
    cell_plate_ = loadSprite("painting/rar_0.png", "spr_rar_0");

    set_position({-image().width(), centred_top()});
    draw_y_start = y + 95;
    scroll_object = instance_create<obj_scroll_zone>(position(), depth - 1);
    alarm[0] = 1;
}

// The tablet owns its spawner as well as its parts, so nothing may use the controller after this.
void obj_planshet::on_destroy() {
    for (obj_planshet_icon* each_icon : objects) instance_destroy(each_icon);
    instance_destroy(btn_close);
    instance_destroy(btn_accept);
    instance_destroy(lentochka);
    instance_destroy(scroll_object);
    instance_destroy(spawner);
    instance_destroy(scr);
}

// Needs `spawner` and `is_spawner` to be set already. The catalogue then waits for its ribbon to
// be pressed, while any other tablet opens itself.
void obj_planshet::init() {
    inited = true;
    create_controls();
    update_objects();
    if (!is_spawner) open_path();
}

void obj_planshet::create_controls() {
    btn_close = create_button<obj_planshet_btn_close>(*this, position() + Vec2{535, 61});
    const Vec2 accept_place = position() + Vec2{535, 515};
    btn_accept = is_spawner ? create_empty_plate(accept_place, depth - 1)
                            : create_button<obj_planshet_btn_accept>(*this, accept_place);

    lentochka = instance_create<obj_planshet_lentochka>(position() + Vec2{600, 515}, depth + 1);
    if (is_spawner) lentochka->papa = this;
    lentochka->mt_enable = is_spawner;
}

std::vector<Instance*> obj_planshet::parts() {
    if (!lentochka) return {this};
    return {this, lentochka};
}

void obj_planshet::turn_followers(std::optional<bool> enabled) {
    // This tests whether a value was given, not which one: in the skin lesson the ribbon is left
    // alone by both true and false, and only a toggle reaches it.
    mtObj* ribbon = is_spawner && !(enabled && in_lesson(Tutorial::skin)) ? lentochka.get() : nullptr;
    for (mtObj* follower : std::initializer_list<mtObj*>{btn_close, btn_accept, scroll_object, ribbon}) {
        // Without a value, each follower is flipped from its own state.
        if (follower) follower->mt_enable = enabled.value_or(!follower->mt_enable);
    }
}

void obj_planshet::lentochka_signal() const {
    sd("return indicator on");
    for (obj_planshet_return_indicator& box : each<obj_planshet_return_indicator>()) box.do_signal();
}

void obj_planshet::lentochka_signal_add_sprite() const {
    sd("return indicator off");
    for (obj_planshet_return_indicator& box : each<obj_planshet_return_indicator>()) box.undo_signal();
}

void obj_planshet::on_step() {
    y = centred_top();
    // Only a tablet that shows wants the back key, or the closed catalogue would keep it from the others.
    if (btn_close) btn_close->track_back_key = is_open || busy;
    tune_window();
}

void obj_planshet::on_window_resize() {
    // Relies on `y` still being the old one; after `on_step` has centred the tablet the shift
    // would be 0 and the parts would stay behind. Growing from 1000 to 1200 high moves everything
    // down by 100.
    const Vec2 shift{0, centred_top() - y};
    draw_y_start += shift.y;
    Instance* thumb = scroll_object ? scroll_object->tumb.get() : nullptr;
    for (Instance* part :
         std::initializer_list<Instance*>{this, btn_close, btn_accept, lentochka, scroll_object, thumb}) {
        if (part) part->move_by(shift);
    }
}

void obj_planshet::slide(double to_x, double end_pace) {
    busy = true;
    // One distance serves the tablet and both buttons, which keeps them together.
    const double distance = to_x - x;
    for (Instance* slider : std::initializer_list<Instance*>{this, btn_close, btn_accept}) {
        if (slider) slide_sideways(*slider, distance, end_pace);
    }
}

void obj_planshet::open_path() {
    if (!inited) return destroy_now();
    if (busy || is_open) return;

    // Items still in the hand are put down before the shield covers the room.
    put_dragged_items_down();
    scr = create_tablet_shield(depth);
    if (const obj_planshet_icon* hinted = icon(icon_ind_to_hint)) {
        // Brings the hinted icon to mid-screen: at y = 900 on a height of 1080 the shift is -360.
        // It is assigned rather than added, which fits because closing sets the shift back to 0.
        scroll_object->shift = view().interface_size.y / 2 - hinted->y;
    }
    for (obj_btn_home& home : each<obj_btn_home>()) home.hide();

    slide(0, 0.4);
    if (lentochka) {
        lentochka->x = lentochka->start_position.x;
        lentochka->mt_enable = lentochka->turnonafterpath = false;
        // The ribbon travels less than the tablet and so ends up partly beneath it. For a tablet
        // 600 wide and a ribbon of 80 it moves 600 - 60 = 540.
        slide_sideways(*lentochka, -x - lentochka->tuck(), 0.3);
    }
    if (is_spawner) send_event("other", "tablet", "enter");
}

void obj_planshet::close(bool commit) {
    if (!inited) return destroy_now();
    // Repeated calls do nothing, which matters because a dragged icon calls this on every step.
    if (busy || !is_open) return;

    slide(-image().width(), 0.6);
    if (lentochka) {
        lentochka->turnonafterpath = is_spawner;
        slide_sideways(*lentochka, lentochka->start_position.x - lentochka->x, 0.4);
    }
    // Told after `busy` is set and while `is_open` still holds, the state in which the catalogue
    // queues a screen for later.
    if (spawner) spawner->closing(commit);
    hand_back_to_tutorial();
}

// Closing before the awaited action was done sends the lesson back to an earlier step, so the
// player is led to the tablet again.
void obj_planshet::hand_back_to_tutorial() const {
    if (in_sofa_lesson() && tutorial_step() == sofa_step::tablet_opening) {
        go_to_tutorial_step(first_lesson_step);
    } else if (is_tutorial_at(Tutorial::wish_list, list_step::lift_icon)) {
        go_to_tutorial_step(list_step::open_tablet);
    }
}

void obj_planshet::get_out_of_the_way() {
    if (is_open) {
        for (obj_planshet_icon& each_icon : each<obj_planshet_icon>()) each_icon.let_go();
        return close();
    }
    if (!busy) return;

    // Caught while opening, the tablet runs its path backwards. `is_open` is set early so that the
    // flip in `on_path_end` leaves it closed. A tablet already sliding shut never gets here, as
    // `close` above ignores it.
    is_open = true;
    for (Instance* slider : std::initializer_list<Instance*>{this, btn_close, btn_accept}) {
        if (slider && slider->path_run) slider->path_run->speed = -slide_speed;
    }
    if (!lentochka) return;
    // Its own slide is shorter, and may be over already.
    lentochka->turnonafterpath = is_spawner;
    slide_sideways(*lentochka, lentochka->start_position.x - lentochka->x, 0.4);
}

// Answers to the tablet's own path; the buttons and the ribbon run theirs separately.
void obj_planshet::on_path_end() {
    is_open = !is_open;
    busy = false;
    if (is_open) {
        finish_opening();
    } else {
        finish_closing();
    }
}

void obj_planshet::finish_opening() {
    if (in_lesson(Tutorial::wish_list)) {
        scroll_object->velocity = 350;
        for (obj_planshet_icon& each_icon : each<obj_planshet_icon>()) {
            // In the lesson only the icon that the hand points to keeps taking touches.
            if (each_icon.ind != tutorial_decor_entry) each_icon.mt_enable = false;
        }
    }
    // The hint is used up here, so the next opening does not scroll or point again.
    const int hinted = std::exchange(icon_ind_to_hint, -1);
    if (icon(hinted)) help_hand(cell_centre(hinted), {view().interface_size / 2 + Vec2{100, 0}}, true);
    snd(snd_items_tablet_comingout);
    if (spawner) spawner->opened();
}

void obj_planshet::finish_closing() {
    for (obj_btn_home& home : each<obj_btn_home>()) home.show();
    if (spawner) spawner->closed();
    scroll_object->shift = scroll_object->velocity = 0;
    instance_destroy(scr);
    // Comes last, because destroying the tablet also destroys the spawner that was just told of
    // the closing.
    if (to_destroy) destroy_now();
}

obj_screen_locker& create_tablet_shield(double tablet_depth) {
    // Ribbons lie one step behind their tablets, and being older would win a tie.
    return create_invisible_locker(tablet_depth + 0.5);
}

obj_planshet* decor_tablet() {
    const auto* spawner = the<obj_decor_spawner_controller>();
    return spawner ? spawner->tablet.get() : nullptr;
}

bool is_any_tablet_busy() {
    return each<obj_planshet>().first_where([](const obj_planshet& tablet) { return tablet.busy; }) != nullptr;
}

std::optional<double> tablets_right_edge() {
    std::optional<double> edge;
    // An empty optional compares as less than any value, so the first tablet always replaces it.
    // Edges of 0 and 600 give 600, and no tablets give an empty result.
    for (const obj_planshet& tablet : each<obj_planshet>()) edge = std::max(edge, std::optional(tablet.box().right));
    return edge;
}
