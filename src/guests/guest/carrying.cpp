/*
 * Lets the player tap a guest, lift it, carry it and drop it. A press is only noted at first:
 * watch_press() turns it into a drag once the finger has strayed far enough, and a release before
 * that is a tap. A dropped guest is offered to a bed, then to a seat, and last to the floor. Each
 * landing queues a move and then the action that follows it.
 */
#include <algorithm>
#include <utility>

#include "engine/core/random.hpp"
#include "framework/sound/sound.hpp"
#include "framework/upcalls.hpp"
#include "guests/guest/guest.hpp"
#include "hotel/floor/camera.hpp"
#include "items/decorating/action_buttons.hpp"
#include "items/depth_layers.hpp"
#include "items/kinds/furniture.hpp"

namespace {

/// How far a finger may stray and still tap.
constexpr double cancel_luft = 10;

// Where a guest can sit: the ends of the surface, its y, and the depth for the guest.
struct Seat {
    double left;
    double right;
    double height;
    double depth;
};

const obj_item* blanket_at(Vec2 point) {
    const auto blankets = each<obj_item_bed_blanket>().where([&](const obj_item& blanket) {
        const Rect box = blanket.box();
        // Only the middle of a blanket takes a guest: one from x 100 to 500 accepts 190 to 410. It
        // also reaches 70 above the box.
        return Rect{box.left + 90, box.top - 70, box.right - 90, box.bottom + 20}.contains(point);
    });
    return blankets.empty() ? nullptr : blankets.back();
}

std::optional<Seat> seat_at(Vec2 point) {
    const auto seats = each<obj_item_furniture>().where([&](const obj_item& piece) {
        const Rect box = piece.box();
        // The checks for a filled polygon matter below, where the first one is read and its ends
        // are sought without another test.
        return Rect{box.left, box.top + 30, box.right, box.bottom + 20}.contains(point) &&
               piece.data.has_tag("seating_item") && !piece.polygons.empty() && !piece.polygons[0].points.empty();
    });
    if (seats.empty()) return std::nullopt;

    const Polygon& surface = seats.back()->polygons[0].points;
    const Vec2 left = std::ranges::min(surface, {}, &Vec2::x);
    const Vec2 right = std::ranges::max(surface, {}, &Vec2::x);
    return Seat{left.x, right.x, (left.y + right.y) / 2, seats.back()->depth - 99};
}

}  // namespace

void obj_pers::on_press() {
    if (is_touched() || ignor || is_any_item_touched()) return;
    pressed = true;
    press_point_ = mt_mouse();
    cleanAvailableButtons();

    // A walking guest stops under the finger, while one that lies keeps its tasks until it is
    // picked up.
    if (path_run && cur_state != Posture::carried && cur_state != Posture::lying) {
        tasks_delete();
        do_idle_anim();
    }
}

void obj_pers::watch_press() {
    if (distance(press_point_, mt_mouse()) < cancel_luft) return;
    // Cleared so that the coming release does not count as a tap as well.
    pressed = false;
    if (hold_item_id) {
        hand_item_to_finger();
    } else {
        pick_up();
    }
}

void obj_pers::pick_up() {
    send_event("other", "characters", "drag");
    dragged = true;
    pickuped_in_scroll_zone = true;
    // Lifts the guest 70 above its old place, or 50 if seated, without a sideways jump. Pressed at
    // (300, 500), a standing guest at (290, 520) goes to (290, 450). It must run before cur_state
    // changes below.
    drag_offset_ = press_point_ - position() + Vec2{0, cur_state == Posture::seated ? 50.0 : 70.0};

    sleep_timer = 0;
    alarm[stroll_alarm] = Alarm::off;
    tasks_delete();
    cur_state = Posture::carried;
    depth = calculate_depth(-160);
    skeleton().play("drag");
    say(snd_character_i_woman, snd_character_o_man);
    set_wish_vis(false);
}

void obj_pers::follow_finger() {
    set_position(Rect{l_brdr, 300, r_brdr, 620}.nearest_to(mt_mouse() - drag_offset_));
    tar_x = x;
    if (camera* floor_camera = the<camera>()) {
        floor_camera->check_scroll_room(box().left - 50, box().right + 50, pickuped_in_scroll_zone);
    }
}

void obj_pers::on_global_release() {
    if (std::exchange(pressed, false)) react_to_tap();
    // The chain stops at the first landing that succeeds, so a bed wins over a seat.
    if (std::exchange(dragged, false) && !drop_into_bed() && !drop_onto_seat()) drop_onto_floor(Action::land);
}

void obj_pers::react_to_tap() {
    if (skeleton().is_playing("sleep")) {
        skeleton().play("act_sleep");
        say(snd_character_yawn_woman, snd_character_yawn_man);
    } else if (is_standing_idle()) {
        skeleton().play(dice().pick({"idle_3", "idle_6"}));
    }
}

bool obj_pers::drop_into_bed() {
    const obj_item* blanket = blanket_at(position());
    if (!blanket) return false;

    send_event("other", "characters", "drag_sit");
    depth = blanket->depth + 1;
    add_move(floor_line() - 45, Queueing::replace);
    cur_state = Posture::lying;
    add_task(Action::lie_down);
    sleep_delay = 0;
    already_slept = false;
    return true;
}

bool obj_pers::drop_onto_seat() {
    const std::optional<Seat> seat = seat_at(position());
    if (!seat) return false;

    send_event("other", "characters", "drag_sit");
    // Keeps the guest 30 from either end: a seat from 200 to 400 allows 230 to 370.
    tar_x = x = clamp(x, seat->left + 30, seat->right - 30);
    // y grows downwards. With the floor line at 600, a surface at 580 is a low one: the guest
    // takes the seat's depth and moves to 650. For a surface at 540 it goes to the floor line
    // instead, with the same landing action.
    if (seat->height > floor_line() - 40) {
        depth = seat->depth;
        add_move(seat->height + 70, Queueing::replace);
        add_task(Action::land_on_seat);
    } else {
        drop_onto_floor(Action::land_on_seat);
    }
    return true;
}

void obj_pers::drop_onto_floor(Action landing) {
    on_user_event(plan_stroll_event);
    depth = floor_depth();
    add_move(floor_line(), Queueing::replace);
    add_task(landing);
}
