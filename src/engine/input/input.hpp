#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/input/keys.hpp"

/// A button or key in one frame. It is never both pressed and released.
struct Button {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

enum class MouseButton { left, right, middle };

/// A finger, or the mouse. A finger is a left button.
struct Pointer {
    /// In window pixels.
    Vec2 at;
    Button left;
    Button right;
    Button middle;
};

/// The mouse is pointer 0.
inline constexpr int pointer_count = 3;

/// Pointers and keys as they stand in this frame. What a device reports takes effect at the next `begin_frame`;
/// a button that changes twice before then takes two frames, so that no tap is lost.
class Input {
public:
    const Pointer& pointer(int index) const { return pointers_[index]; }
    const Button& key(Key key) const { return keys_[static_cast<int>(key)]; }
    /// The keys that were pressed or released in this frame.
    const std::vector<Key>& changed_keys() const { return changed_keys_; }
    /// Notches in this frame; positive is away from the user.
    int wheel() const { return wheel_; }
    /// UTF-8.
    const std::string& typed_text() const { return typed_; }

    void move_pointer(int index, Vec2 at);
    void set_button(int index, MouseButton button, bool down);
    void set_key(Key key, bool down);
    void turn_wheel(int notches) { next_wheel_ += notches; }
    void type(const std::string& text) { key_reports_.push_back({.text = text}); }
    void release_all();

    void begin_frame();
    /// Hides this frame's presses from whoever looks later. Releases stay, so that nothing is left stuck.
    void swallow_presses();
    void swallow_press(Key key) { keys_[static_cast<int>(key)].pressed = false; }

private:
    struct PointerReport {
        Vec2 at;
        /// Null for a plain move.
        Button Pointer::*button = nullptr;
        bool down = false;
    };
    struct KeyReport {
        Key key;
        bool down;
        /// In place of a key. Text waits its turn, or it would overtake a Backspace.
        std::string text;
    };

    Vec2 latest_position(int index) const;
    void apply_pointer_reports(int index);
    void apply_key_reports();

    std::array<Pointer, pointer_count> pointers_{};
    std::array<std::deque<PointerReport>, pointer_count> pointer_reports_;
    std::array<Button, key_count> keys_{};
    std::deque<KeyReport> key_reports_;
    std::vector<Key> changed_keys_;
    int wheel_ = 0;
    int next_wheel_ = 0;
    std::string typed_;
};

Input& input();
