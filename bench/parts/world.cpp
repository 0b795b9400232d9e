#include "engine/world/world.hpp"

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/world/instances.hpp"
#include "support/scratch_folder.hpp"

namespace {

struct Idler : Instance {};

/// A whole frame, the drawing passes included, with the null back end.
void idle_instances(benchmark::State& state) {
    const ScratchFolder saves;
    Engine engine({.data_dir = DATA_DIR, .save_dir = saves.path()});
    for (int i = 0; i < 1000; ++i) instance_create<Idler>({}, i % 37);
    for (auto _ : state) engine.run_frame();
}
BENCHMARK(idle_instances)->Unit(benchmark::kMillisecond);

}  // namespace
