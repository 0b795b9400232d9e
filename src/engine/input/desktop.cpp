/*
 * Answers for the keyboard and the mouse from the state that `input()` holds for the frame, and
 * gives nothing held, pressed or turned when `on_desktop()` is false.
 */
#include "engine/input/desktop.hpp"

#include "engine/core/system.hpp"

bool key_held(Key key) {
    return on_desktop() && input().key(key).held;
}

bool key_pressed(Key key) {
    return on_desktop() && input().key(key).pressed;
}

bool key_released(Key key) {
    return on_desktop() && input().key(key).released;
}

bool shift_held() {
    return key_held(Key::left_shift) || key_held(Key::right_shift);
}

bool ctrl_held() {
    return key_held(Key::left_ctrl) || key_held(Key::right_ctrl);
}

bool alt_held() {
    return key_held(Key::left_alt) || key_held(Key::right_alt);
}

int mouse_wheel() {
    return on_desktop() ? input().wheel() : 0;
}

Button mouse_button(MouseButton button) {
    const Pointer& mouse = input().pointer(0);
    if (button == MouseButton::left) return mouse.left;
    // The left button is answered before this, since a finger counts as one.
    if (!on_desktop()) return {};
    return button == MouseButton::right ? mouse.right : mouse.middle;
}
