/*
 * Follows one pointer from press to release, and the key struck last, and keeps the state from
 * which a box's questions about taps, drags and repeats are answered.
 */
#include "engine/services/prompts/controls.hpp"

namespace {

constexpr int frames_before_repeat = seconds(0.4);

}  // namespace

void Controls::update(const Canvas& canvas) {
    follow_pointer(canvas);
    follow_keys();
}

void Controls::follow_pointer(const Canvas& canvas) {
    released_ = false;
    moved_ = {};
    for (int index = 0; index < pointer_count && !pointer_; ++index) {
        if (!input().pointer(index).left.pressed) continue;
        pointer_ = index;
        pressed_at_ = at_ = canvas.from_window(input().pointer(index).at);
    }
    if (!pointer_) return;

    const Pointer& pointer = input().pointer(*pointer_);
    moved_ = canvas.from_window(pointer.at) - at_;
    at_ += moved_;
    released_ = !pointer.left.held;
    // released_ outlives pointer_ for this frame, which lets has_tapped see the release; the next
    // update may take up another pointer.
    if (released_) pointer_.reset();
}

void Controls::follow_keys() {
    for (const Key key : input().changed_keys()) {
        if (!input().key(key).pressed) continue;
        held_key_ = key;
        held_frames_ = 0;
    }
    if (held_key_ && !input().key(*held_key_).held) held_key_.reset();
    // The count is 1 in the frame of the press; once past the wait, the key strikes again in each
    // frame.
    repeats_ = held_key_ && ++held_frames_ > frames_before_repeat;
}
