/*
 * Times how long it takes to place one loose item in a heavily furnished room. The room is
 * furnished once; then each round moves a random glass to a random spot and lets the placement
 * code find where it belongs.
 */
#include "items/placement/placement.hpp"

#include <benchmark/benchmark.h>

#include "engine/core/random.hpp"
#include "items/spawning.hpp"
#include "support/play.hpp"

namespace {

constexpr int item_count = 300;

/// Half of it is furniture with doors and rules, which is far more than any real suite has.
std::vector<obj_item*> furnish_suite() {
    const std::string cabinets = "prefabs/furniture/cabinet_furniture/";
    std::vector<obj_item*> loose;
    for (int i = 0; i < item_count / 2; ++i) {
        const Vec2 at{dice().real(-2000, 2000), dice().real(300, 500)};
        spawn_item(cabinets + dice().pick({"item_dresser.json", "item_kitchen_base.json", "item_table_3.json"}), at);
        loose.push_back(spawn_item("prefabs/furniture/furnishings/item_glass_01.json", at));
    }
    // Waits until all the furniture stands, so that each glass can find any piece, not just those
    // spawned before it.
    for (obj_item* item : loose) item->place_at_load();
    return loose;
}

void place_one_item(benchmark::State& state) {
    Play play;
    play.start_empty();
    instance_create<obj_item_position_manager>();
    const std::vector<obj_item*> loose = furnish_suite();
    while (state.KeepRunning()) {
        obj_item& item = *dice().pick(loose);
        item.set_position({dice().real(-2000, 2000), dice().real(0, 500)});
        positionate_v2(item, Placing::fast);
    }
    // A glass without a parent marks the run as failed.
    if (!loose.front()->parent) state.SkipWithError("Nothing was placed");
}
BENCHMARK(place_one_item)->Unit(benchmark::kMillisecond);

}  // namespace
