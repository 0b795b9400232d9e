/*
 * Numbers the keys from 0 without gaps, so that a key cast to `int` is an index into arrays of
 * `key_count`.
 */
#pragma once

// clang-format off
/// `backspace` is also a device's back button.
enum class Key {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    keypad0, keypad1, keypad2, keypad3, keypad4, keypad5, keypad6, keypad7, keypad8, keypad9,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    left, right, up, down, home, end, page_up, page_down, insert, del,
    backspace, tab, enter, escape, space, plus, minus, keypad_plus, keypad_minus,
    // `key_count` is taken from `right_alt`, so it must stay last; a new key goes before it, with
    // its name at the same place in `names`.
    left_shift, right_shift, left_ctrl, right_ctrl, left_alt, right_alt,
};
// clang-format on

inline constexpr int key_count = static_cast<int>(Key::right_alt) + 1;
