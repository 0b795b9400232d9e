/*
 * Times a hundred skeletons in two variants, so that the cost of asking for a bone's position
 * shows as the difference between them.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "support/scratch_folder.hpp"

namespace {

/// A frame of a hundred guests that nobody sees; with 1, each is also posed.
void hundred_skeletons(benchmark::State& state) {
    const ScratchFolder saves;
    const Engine engine({.data_dir = DATA_DIR, .save_dir = saves.path()});
    std::vector<Skeleton> guests(100, Skeleton(load_skeleton("sprites/characters/hotel_guest_boy.json")));
    if (!guests.front()) state.SkipWithError("The data is not baked");
    while (state.KeepRunning()) {
        for (Skeleton& guest : guests) {
            guest.advance(1);
            guest.draw({});
            // Argument 0 only advances and draws. Argument 1 also asks for the bone, and keeps the
            // compiler from dropping the unused result.
            if (state.range(0)) benchmark::DoNotOptimize(guest.bone_position("item"));
        }
    }
}
BENCHMARK(hundred_skeletons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
