/*
 * Turns what devices report into the state of one frame. The setters only append to queues;
 * `begin_frame` clears the last frame's presses and releases, then applies reports in order, for a
 * pointer up to its first button change and for keys until one has to wait. What is left in a
 * queue goes on in the next frame.
 */
#include "engine/input/input.hpp"

#include <utility>

namespace {

void settle(Button& button) {
    button.pressed = button.released = false;
}

void change(Button& button, bool down) {
    button = {.held = down, .pressed = down, .released = !down};
}

}  // namespace

Vec2 Input::latest_position(int index) const {
    // A queued position is newer than the one this frame shows, so a button report takes the place
    // where the pointer will be by then.
    return pointer_reports_[index].empty() ? pointers_[index].at : pointer_reports_[index].back().at;
}

void Input::move_pointer(int index, Vec2 at) {
    pointer_reports_[index].push_back({at});
}

void Input::set_button(int index, MouseButton button, bool down) {
    constexpr std::array members{&Pointer::left, &Pointer::right, &Pointer::middle};
    pointer_reports_[index].push_back({latest_position(index), members[static_cast<int>(button)], down});
}

void Input::set_key(Key key, bool down) {
    key_reports_.push_back({key, down});
}

void Input::release_all() {
    for (int index = 0; index < pointer_count; ++index) {
        for (const auto button : {MouseButton::left, MouseButton::right, MouseButton::middle}) {
            set_button(index, button, false);
        }
    }
    // Keys that are up get a release too; `apply_key_reports` drops it as no change.
    for (int key = 0; key < key_count; ++key) set_key(static_cast<Key>(key), false);
}

void Input::begin_frame() {
    for (int index = 0; index < pointer_count; ++index) apply_pointer_reports(index);
    apply_key_reports();
    wheel_ = std::exchange(next_wheel_, 0);
}

/// Stops at the first change of a button, so that it is seen where it happened.
void Input::apply_pointer_reports(int index) {
    Pointer& pointer = pointers_[index];
    for (Button* button : {&pointer.left, &pointer.right, &pointer.middle}) settle(*button);
    for (auto& reports = pointer_reports_[index]; !reports.empty();) {
        const PointerReport report = reports.front();
        reports.pop_front();
        pointer.at = report.at;
        // A report that repeats the button's state still moves the pointer but does not end the
        // frame's reading.
        if (report.button && (pointer.*report.button).held != report.down) {
            change(pointer.*report.button, report.down);
            return;
        }
    }
}

/// Once a key has gone down, releases wait a frame: a quick Ctrl+Z must be seen with Ctrl still held.
void Input::apply_key_reports() {
    for (const Key key : std::exchange(changed_keys_, {})) settle(keys_[static_cast<int>(key)]);
    typed_.clear();
    for (bool any_pressed = false; !key_reports_.empty(); key_reports_.pop_front()) {
        const auto& [key, down, text] = key_reports_.front();
        typed_ += text;
        Button& button = keys_[static_cast<int>(key)];
        if (!text.empty() || button.held == down) continue;
        // Returning skips `pop_front`, so the waiting report comes first in the next frame. With
        // Ctrl down, Z down, Z up, Ctrl up queued, this frame takes both presses and the next both
        // releases. A key released in this frame waits as well, or a new press would overwrite its
        // release.
        if (button.released || (any_pressed && !down)) return;
        change(button, down);
        changed_keys_.push_back(key);
        any_pressed = any_pressed || down;
    }
}

void Input::swallow_presses() {
    for (Pointer& pointer : pointers_) pointer.left.pressed = pointer.right.pressed = pointer.middle.pressed = false;
    for (const Key key : changed_keys_) swallow_press(key);
    wheel_ = 0;
    typed_.clear();
}
