#pragma once

#include <optional>

#include "engine/input/input.hpp"
#include "engine/services/prompts/canvas.hpp"

/// The input as a box sees it: one pointer at a time, in the box's units, and keys that repeat while held.
/// What was already held when the box opened counts for nothing.
class Controls {
public:
    void update(const Canvas& canvas);

    bool is_holding(Rect box) const { return pointer_ && box.contains(pressed_at_) && box.contains(at_); }
    /// Pressed in it, and let go in it in this frame.
    bool has_tapped(Rect box) const { return released_ && box.contains(pressed_at_) && box.contains(at_); }
    /// How far the pointer has moved in this frame, while it drags from inside the box.
    Vec2 drag_from(Rect box) const { return box.contains(pressed_at_) ? moved_ : Vec2{}; }
    bool has_struck(Key key) const { return input().key(key).pressed || (repeats_ && held_key_ == key); }

private:
    void follow_pointer(const Canvas& canvas);
    void follow_keys();

    std::optional<int> pointer_;
    Vec2 pressed_at_;
    Vec2 at_;
    Vec2 moved_;
    bool released_ = false;
    std::optional<Key> held_key_;
    int held_frames_ = 0;
    bool repeats_ = false;
};
