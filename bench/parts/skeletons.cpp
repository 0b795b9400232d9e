/*
 * Times the animation of a hundred skeletons: each round advances them by one step, draws them and
 * asks for a bone's position.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "support/scratch_folder.hpp"

namespace {

/// A frame of a hundred guests, posed but not seen.
void posed_skeletons(benchmark::State& state) {
    const ScratchFolder saves;
    const Engine engine({.data_dir = DATA_DIR, .save_dir = saves.path()});
    // Loads the skeleton once and fills the vector with copies of it.
    std::vector<Skeleton> guests(100, Skeleton(load_skeleton("sprites/characters/hotel_guest_boy.json")));
    if (!guests.front()) state.SkipWithError("The data is not baked");
    while (state.KeepRunning()) {
        for (Skeleton& guest : guests) {
            guest.advance(1);
            guest.draw({});
            // Keeps the compiler from dropping a position that nobody reads.
            benchmark::DoNotOptimize(guest.bone_position("item"));
        }
    }
}
BENCHMARK(posed_skeletons)->Unit(benchmark::kMillisecond);

}  // namespace
