#include <fmt/core.h>

#include "engine/storage/storage.hpp"
#include "framework/saves/hotel_state.hpp"
#include "stress/errands.hpp"
#include "stress/footprint.hpp"
#include "stress/proofs.hpp"

namespace {

constexpr int settling_visits = 10;

/// These are kept for good once they are needed, which for some is days into the game.
void load_builtin_images() {
    for (const std::string& file : storage().files_in("builtin")) Image::builtin(file.substr(0, file.rfind('.')));
}

void visit(RecordedGame& game, int suite, Random& chance) {
    ensure(enter_suite(game, suite), "The suite cannot be entered");
    for (const auto errand : {move_something, paint_something, wash_something, browse_catalogue}) errand(game, chance);
    ensure(find_the_menu(game), "The suite cannot be left");
}

Record tour(const Trial& trial, int visits) {
    RecordedGame game(trial);
    // A night falls in the first visits, and in midweek the menu has as many pictures as it ever shows.
    plant_rich_hotel(game, room_cnt, {{"cur_day", 3}, {"day_timer", seconds(20)}});
    load_builtin_images();
    Random chance;
    Record figures;
    Footprint early;
    for (int number = 1; number <= visits; ++number) {
        visit(game, number % room_cnt, chance);
        if (number != settling_visits && number != visits) continue;
        const Footprint now = Footprint::now();
        if (number == settling_visits) early = now;
        ensure_no_growth(early, now);
        figures.merge({{fmt::format("images after {}", number), now.images},
                       {fmt::format("instances after {}", number), now.instances},
                       {fmt::format("heap KiB after {}", number), now.heap_bytes / 1024}});
    }
    return figures;
}

}  // namespace

void prove_against_long_play(Trials& trials, Length length) {
    trials.run("long-play", 1, [&](const Trial& trial) { return tour(trial, length == Length::full ? 200 : 16); });
}
