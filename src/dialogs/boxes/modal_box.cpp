/*
 * Surrounds a frame with a screen locker one depth behind it and a close button one depth in
 * front. The box holds references to both and destroys them with itself. What the close event does
 * is left to the subclass, and `insist` may be called only after `put_up`.
 */
#include "dialogs/boxes/modal_box.hpp"

#include "framework/upcalls.hpp"
#include "framework/widgets/button.hpp"

void ModalBox::put_up(Image frame, double frame_scale) {
    set_image(frame);
    set_position(room_centre);
    scale = both(frame_scale);
    depth = -200;
    track_back_key = true;

    locker_ = create_locker(depth + 1);
    locker_->obj = this;
    locker_->shades_room = true;

    // Measured on the scaled frame, so the close button keeps its distance from the corner at any
    // scale.
    const Rect edges = Rect::centred(position(), frame.size() * scale);
    auto& close_button = instance_create<obj_btn_close>({edges.right - 22, edges.top + 60}, depth - 1);
    close_button.obj = this;
    close_button_ = close_button;
}

void ModalBox::insist() {
    track_back_key = false;
    // Only the link to the box is cleared; the locker itself stays until on_destroy.
    locker_->obj = nullptr;
    instance_destroy(close_button_);
}

void ModalBox::on_back_key() {
    on_user_event(user_event::close);
}

void ModalBox::on_destroy() {
    instance_destroy(locker_);
    instance_destroy(close_button_);
}

bool is_box_or_gate_open() {
    return the<ModalBox>() != nullptr;
}
