/*
 * Turns the raw pointers into calls on touch targets once a frame. Positions are polled first,
 * then the back key goes to one listener, then the touchable targets are walked for global events,
 * moves and releases. The same walk finds the front-most target under a new press, which gets it
 * only after the walk. What ties the frames together is `mt_devId_p` on the target: a press sets
 * it and the release clears it.
 */
#include "framework/touch/dispatcher.hpp"

#include "engine/core/system.hpp"
#include "engine/input/desktop.hpp"
#include "engine/services/services.hpp"
#include "engine/world/view.hpp"
#include "framework/screen/screen.hpp"

namespace {

constexpr double least_touchable_alpha = 0.1;

bool is_touchable(const mtObj& target) {
    return target.mt_enable && target.visible && at_least(target.alpha, least_touchable_alpha);
}

void follow(mtObj& holder, Vec2 point, bool is_over) {
    holder.mt_mouse_xprev = holder.mt_mouse_x;
    holder.mt_mouse_yprev = holder.mt_mouse_y;
    holder.set_mt_mouse(point);
    holder.mt_over = is_over;
}

void let_go(mtObj& holder, bool is_over, void (mtObj::*over_it)(), void (mtObj::*anywhere)()) {
    if (is_over) (holder.*over_it)();
    // The first handler may destroy the holder. The pointer is cleared only after both, so they
    // can still read it.
    if (holder.is_alive()) (holder.*anywhere)();
    holder.mt_over = false;
    holder.mt_devId_p = no_pointer;
}

void deliver_back_key() {
    if (!input().key(Key::backspace).pressed) return;
    // Swallowed even when nobody tracks the key.
    input().swallow_press(Key::backspace);

    Instance* front_most = nullptr;
    for (Instance& instance : each<Instance>()) {
        // A smaller depth is nearer the front; among equals the first one found stays.
        if (instance.track_back_key && instance.depth < (front_most ? front_most->depth : 99999)) {
            front_most = &instance;
        }
    }
    if (front_most) front_most->on_back_key();
}

}  // namespace

void obj_mtPool::on_create() {
    persistent = true;
    visible = false;
    if (current_system() == System::ios) scale_diff = services().device.scale_factor;
}

void obj_mtPool::on_window_resize() {
    refit_view();
}

void obj_mtPool::on_begin_step() {
    poll();
    deliver_back_key();

    Press front_most;
    for (mtObj& target : each<mtObj>()) {
        if (!is_touchable(target)) continue;
        // These come before visit, so a pointer that a global press has just assigned already
        // counts as held there.
        for (int pointer = 0; target.mt_global && pointer < pointer_count; ++pointer) {
            deliver_global_events(target, pointer);
        }
        for (int pointer = 0; pointer < pointer_count; ++pointer) visit(target, pointer, front_most);
    }
    // Set before the press handler runs, so that handler already sees its own press as claimed.
    is_press_claimed_ = front_most.pointer != no_pointer;
    deliver(front_most);
}

void obj_mtPool::poll() {
    for (int pointer = 0; pointer < pointer_count; ++pointer) {
        const Vec2 on_interface = pointer_on_interface(pointer) * scale_diff;
        // The room position is the same share of the camera as of the interface: 600 on an
        // interface 1000 wide, with a camera 500 wide at x 200, is 200 + 600 * 500 / 1000 = 500.
        touches_[pointer] = {
            .left = input().pointer(pointer).left,
            .right = pointer == 0 ? mouse_button(MouseButton::right) : Button(),
            .in_room = view().camera.corner() + on_interface * view().camera.size() / view().interface_size,
            .on_interface = on_interface,
        };
    }
}

void obj_mtPool::deliver_global_events(mtObj& target, int pointer) const {
    const Touch& touch = touches_[pointer];
    const auto raise = [&](bool happened, int& pointer_field, void (mtObj::*handler)()) {
        if (!happened || !target.is_alive()) return;
        target.set_mt_mouse(touch.seen_by(target));
        pointer_field = pointer;
        (target.*handler)();
    };
    raise(touch.left.pressed, target.mt_devId_p, &mtObj::on_global_press);
    raise(touch.right.pressed && target.mt_right, target.mt_devId_p, &mtObj::on_global_right_press);
    if (target.mt_devId_p == pointer) target.set_mt_mouse(touch.seen_by(target));
    raise(touch.left.released, target.mt_devId_r, &mtObj::on_global_release);
    raise(touch.right.released && target.mt_right, target.mt_devId_r, &mtObj::on_global_right_release);
}

void obj_mtPool::visit(mtObj& target, int pointer, Press& front_most) const {
    const Touch& touch = touches_[pointer];
    const auto holds = [&] { return target.mt_devId_p == pointer && target.is_alive(); };
    const bool is_pressed = touch.left.pressed || (touch.right.pressed && target.mt_right);
    if (!is_pressed && !holds()) return;

    const bool is_over = target.is_alive() && target.is_hit(touch.seen_by(target));
    if (holds()) follow(target, touch.seen_by(target), is_over);
    // One candidate is kept for all pointers, so of several new presses in a frame only the
    // front-most is delivered.
    if (is_pressed && is_over && target.depth < front_most.depth) {
        front_most = {target, target.depth, pointer, !touch.left.pressed};
    }
    if (holds() && touch.left.released) let_go(target, is_over, &mtObj::on_release, &mtObj::on_global_release);
    // let_go has cleared the pointer if the left button was released as well, so only one of the
    // two is handled here.
    if (holds() && touch.right.released && target.mt_right) {
        let_go(target, is_over, &mtObj::on_right_release, &mtObj::on_global_right_release);
    }
}

void obj_mtPool::deliver(const Press& press) const {
    mtObj* target = press.target;
    if (!target) return;
    target->mt_devId_p = press.pointer;
    follow(*target, touches_[press.pointer].seen_by(*target), true);
    if (press.is_right) {
        target->on_right_press();
    } else {
        target->on_press();
    }
}
