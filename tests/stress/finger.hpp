#pragma once

#include <deque>
#include <optional>

#include "engine/world/instance.hpp"

class RecordedGame;

/// What a finger does between going down and coming up, in window pixels.
struct Gesture {
    /// Where it is, frame by frame.
    std::deque<Vec2> trail;
    /// After the trail it carries what it holds here, waiting at the screen's edge for the view to follow.
    Ref<Instance> destination;

    static Gesture tap(Vec2 at) { return {{at}}; }
    /// Long enough to lift an item.
    static Gesture hold(Vec2 at) { return {std::deque(8, at)}; }
    Gesture& slide(Vec2 to, int frames);
    Gesture& carry_to(Instance& target);
};

class Finger {
public:
    Finger(RecordedGame& game, int pointer) : game_(game), pointer_(pointer) {}

    bool is_busy() const { return at_ || !gesture_.trail.empty(); }
    void begin(Gesture gesture);
    /// Sends its part of the next frame.
    void advance();
    void lift();
    /// The whole gesture, with the frames that it takes.
    void perform(Gesture gesture);

private:
    void touch(Vec2 at);
    std::optional<Vec2> step_towards_destination();

    RecordedGame& game_;
    int pointer_;
    Gesture gesture_;
    /// Set while it is down.
    std::optional<Vec2> at_;
    int patience_ = 0;
};
