#pragma once

#include <array>

#include "stress/errands.hpp"

/// Plays at random, in moods: now one careful finger that puts bread in the toaster, now three at once on everything.
class Toddler {
public:
    Toddler(RecordedGame& game, std::uint64_t seed);

    /// Starts the game again whenever it has quit, and leaves no finger down.
    void play(int frames);

private:
    void play_in_one_mood(int frames);
    void wander();
    bool would_go_home_too_soon();
    void lift_fingers();
    void disturb();
    Gesture choose_gesture();
    Vec2 anywhere();
    std::optional<Aim> aim_at(Kind kind);
    std::optional<Aim> aim_to_lift();

    // Each gives nothing when there is nothing to do it to.
    std::optional<Gesture> poke();
    std::optional<Gesture> press_button();
    std::optional<Gesture> tap_item();
    std::optional<Gesture> fling();
    std::optional<Gesture> combine();
    std::optional<Gesture> give_away();
    std::optional<Gesture> swipe();
    std::optional<Gesture> scribble();

    RecordedGame& game_;
    Random chance_;
    std::array<Finger, 3> fingers_;
    /// What was carried somewhere last, and is likely to be tapped next.
    Ref<Instance> plaything_;
};
