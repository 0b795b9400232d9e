/*
 * Places a door over a prefab's preview and works out which item slots it covers. Creation loads
 * the stored part, shows it and opens the skin list beside it. After that, moves, releases,
 * mirroring and skin choices meet in `update_data`, which recomputes the slots, stores the part
 * and refreshes the prefab. Direction and skin live in `part`, and `show_door` copies them to the
 * picture.
 */
#include "editor/prefab/door_handle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/globals.hpp"
#include "engine/input/desktop.hpp"
#include "engine/world/view.hpp"
#include "framework/helpers/log.hpp"
#include "framework/images/fonts.hpp"
#include "items/records/item_data.hpp"

namespace {

/// It grows for as long as a key is held.
struct Nudge {
    // It is kept as a global, so instances that call `debug_position` share one amount.
    double amount = 1;
};

void nudge(Instance& instance, double& amount) {
    bool is_nudged = false;
    const auto step = [&](Key less, Key more) {
        // Two opposite keys cancel out to a movement of 0, but they still count as held and let
        // the amount grow.
        is_nudged = is_nudged || key_held(less) || key_held(more);
        return amount * (key_held(more) - key_held(less));
    };
    instance.x += step(Key::left, Key::right);
    instance.y += step(Key::up, Key::down);
    instance.depth += step(Key::keypad2, Key::keypad8);
    instance.angle += step(Key::keypad4, Key::keypad6);
    // Raised after the moves, so that one step uses one amount throughout. An arrow held for three
    // steps from rest moves 1, 1.1 and 1.2, which is 3.3 in all.
    amount = is_nudged ? amount + 0.1 : 1;
}

}  // namespace

void debug_position(Instance& instance) {
    double& amount = globals<Nudge>().amount;
    // The amount is set again on each step, which cancels the growth: with left Ctrl an arrow
    // moves a steady 0.1. Alt alone scales by 0.01 a step, and both together by 0.1, since Ctrl is
    // tested first.
    if (key_held(Key::left_ctrl)) {
        amount = 0.1;
    } else if (alt_held()) {
        amount = 0.01;
    }
    if (alt_held()) {
        instance.scale += both(amount * (key_held(Key::right) - key_held(Key::left)));
    } else {
        nudge(instance, amount);
    }
    if (key_pressed(Key::enter)) sd(List{instance.x, instance.y, instance.depth, instance.scale.x, instance.scale.y});
}

void obj_list_skins_dors::edit_parameter(const std::string& row) {
    // `prefab_data` is here the door's own `part`, and `parameter_name` is "skin", so the doors
    // must update afterwards to show and store the choice.
    prefab_data.set(parameter_name, row);
    for (obj_editor_door& door : each<obj_editor_door>()) door.update_data();
}

void obj_list_skins_dors::on_global_press() {
    obj_gui_clickable_list::on_global_press();
    if (was_click_on_list && has_selection()) edit_parameter(list[selected_ind]);
}

obj_editor_door::obj_editor_door(Record prefab, int index) : PicturedPartHandle(std::move(prefab), "doors", index) {
    mt_prec = true;
    // These are defaults for keys that a stored door lacks. `open_part` merges the stored keys
    // later, and they win.
    part.merge({{"slots", List()}, {"direct", 1}, {"skin", "default"}, {"is_drawer", false}});
}

void obj_editor_door::on_create() {
    const bool is_new = open_part("Choose anim");
    skeleton().play("idle_close");
    show_door();
    // A stored door is left as it is until something changes; a new one must be written at once to
    // exist in the record.
    if (is_new) update_data();
    if (skeleton()) open_skin_list();
}

void obj_editor_door::open_skin_list() {
    // The list starts 128 left of the edge, so an edge at 1000 puts it at 872. Its depth is at
    // most -5: a door at 3 gives -5, and one at -20 gives -20.
    const double edge = parameters_edge().value_or(view().interface_size.x);
    skin_list = open_pop_up_list<obj_list_skins_dors>({edge - 128, 0}, std::min(depth, -5.0), skeleton().skin_names(),
                                                      part, "skin");
    skin_list->right_limit = edge;
}

void obj_editor_door::show_door() {
    // Takes the sign from the direction and the size from the present scale, so repeated calls do
    // not flip the door back: 0.5 with -1 gives -0.5 each time.
    scale.x = std::copysign(scale.x, direct());
    skeleton().set_skin(part.text("skin"));
}

void obj_editor_door::update_data() {
    show_door();
    // The slots go into `part` before `store_part` puts it in the record, and the refresh comes
    // last to pick up both.
    part.set("slots", covered_slots());
    store_part();
    refresh_selected_prefab();
}

List obj_editor_door::covered_slots() const {
    const std::vector<Polygon> bounds = skeleton().bounds();
    // The box is placed relative to the prefab, as the zones are. It takes the first bounds
    // polygon, or the picture's bounds if there is none, and ignores any scale set by keys.
    const Rect door =
        Transform::of(offset(), {direct(), 1})(bounds.empty() ? image().bounds() : Rect::around(bounds.front()));
    List slots;
    for (const SlotZone& zone : ItemData(prefab_data).items_slots()) {
        // One corner inside is enough: a door box from (0, 0) to (50, 100) covers a zone with a
        // corner at (40, 20), even if the rest lies outside.
        if (std::ranges::any_of(zone.points, [&](Vec2 corner) { return door.contains(corner); })) {
            slots.push_back(zone.index);
        }
    }
    return slots;
}

void obj_editor_door::on_global_press() {
    // The handle closes on a press that misses it and takes the list along, so a press on the list
    // must not get through.
    if (skin_list && skin_list->window().contains(pointer_on_interface(mt_devId_p))) return;
    PicturedPartHandle::on_global_press();
}

void obj_editor_door::on_global_release() {
    if (md) update_data();
    md = false;
}

void obj_editor_door::on_key_pressed(Key key) {
    switch (key) {
    case Key::left_alt:
    case Key::right_alt: part.set("direct", -direct()); break;
    case Key::d: part.set("is_drawer", !part.flag("is_drawer")); break;
    case Key::left_ctrl:
    case Key::right_ctrl: break;
    default: return;
    }
    update_data();
}

void obj_editor_door::on_step() {
    const Vec2 before = position();
    PicturedPartHandle::on_step();
    alpha = ctrl_held() ? 0.35 : 1;
    debug_position(*this);
    // Compares across both the drag and the keys. A change of depth, angle or scale alone does not
    // store the door.
    if (position() != before) update_data();
}

void obj_editor_door::on_draw() {
    draw_self();
    if (part.flag("is_drawer")) draw_text(font0, "D", {.at = position(), .tint = colors::red}, centred_text);
}
