#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "stress/finger.hpp"
#include "stress/recorded_game.hpp"

// What a player who knows the game does, with one finger and no keys. Those that give a flag say whether it was done.

/// The tutorial is over, every open suite has a guest, and coins are plenty; `changes` replace top-level keys.
void plant_rich_hotel(RecordedGame& game, int open_suites = 6, const Record& changes = {});

/// A point at which a finger would hit one of them, chosen at random.
struct Aim {
    Instance* target;
    Vec2 at;
};
std::optional<Aim> aim_at_any(std::vector<Instance*> targets, Random& chance);
/// Those of a kind that are on the screen and take touches.
std::vector<Instance*> touchable(Kind kind);

/// Waits for a pointing hand, and gives what it showed: nothing if none came, no trail if it only faded.
std::optional<Gesture> watch_the_hand(RecordedGame& game, int most_frames);
/// Waits for a pointing hand, watches it, and does the same.
bool copy_the_hand(RecordedGame& game, int most_frames);

/// From anywhere, through whatever is open and through the tutorial, until the menu takes touches.
[[nodiscard]] bool find_the_menu(RecordedGame& game);
/// From the menu. The tutorial, or a suite that must be bought first, may lead into another one.
[[nodiscard]] bool enter_suite(RecordedGame& game, int suite);

/// Through the menu, into a suite and out again; the trial fails if touches do not get there.
void ensure_touches_lead_on(RecordedGame& game);

// In a suite, with something that is in view

bool move_something(RecordedGame& game, Random& chance);
bool paint_something(RecordedGame& game, Random& chance);
bool wash_something(RecordedGame& game, Random& chance);
bool browse_catalogue(RecordedGame& game, Random& chance);
