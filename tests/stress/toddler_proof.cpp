#include "stress/inventory.hpp"
#include "stress/proofs.hpp"
#include "stress/toddler.hpp"

namespace {

/// Trials take turns at the three profiles, and so every six of them cover each with and without the tutorial.
Record let_toddler_play(const Trial& trial, int frames) {
    RecordedGame game(trial);
    Random chance(trial.number);
    if (trial.number % 2 == 0) {
        const Record changes{{"coin_cnt", chance.pick({0, 45, 3000, 3000})}, {"cur_day", chance.pick({0, 5, 6})}};
        plant_rich_hotel(game, chance.pick({1, 3, 6, 6}), changes);
    }
    Inventory inventory;
    game.watch = [&] { inventory.check(); };

    Toddler(game, trial.number).play(frames);
    const int played = game.frames();
    ensure_touches_lead_on(game);
    return {{"frames of random play", played}, {"frames in all", game.frames()}};
}

}  // namespace

void prove_against_toddler(Trials& trials, Length length) {
    const bool is_full = length == Length::full;
    trials.run("toddler", is_full ? 100 : 6,
               [&](const Trial& trial) { return let_toddler_play(trial, is_full ? 10'000 : 1500); });
}
