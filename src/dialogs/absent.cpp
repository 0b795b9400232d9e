#include "guests/hints/hints.hpp"

// How the game behaves while the subsystem that defines one of these is not linked in.

[[gnu::weak]] void help_hand(Vec2, std::vector<Vec2>, bool) {}
[[gnu::weak]] void start_hand_guide(std::vector<HandStep>, bool) {}
