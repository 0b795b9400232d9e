#include "engine/engine.hpp"

#include <algorithm>
#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/audio.hpp"
#include "engine/core/globals.hpp"
#include "engine/core/journal.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/host.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"
#include "engine/world/world.hpp"

namespace {

thread_local Engine::Modules* current = nullptr;

/// A room change frees the last room's pictures and records, but the allocator keeps their pages for itself, strewn
/// between what stays. They go back to the system at once, before the new room unpacks its own pictures into them,
/// and again a second later, when the flight or fade into the room has freed its snapshots.
constexpr int frames_before_returning_memory[] = {0, 60};

void return_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Keeps a set of modules current from before the first is made until after the last is gone.
class Tenure {
public:
    explicit Tenure(Engine::Modules* modules) { current = modules; }
    Tenure(const Tenure&) = delete;
    ~Tenure() { current = nullptr; }
};

}  // namespace

/// Each may use those above it, also while it is made and destroyed.
struct Engine::Modules {
    explicit Modules(EngineConfig settings) : config(std::move(settings)) {}

    EngineConfig config;
    Journal journal;
    Tenure tenure{this};
    Random random{config.seed};
    Clock clock{config.start_time};
    Input input;

    Storage storage{config};

    Graphics graphics{config.pixels, config.window_size};

    Audio audio{config.audible};

    Services services{config};
    std::unordered_map<const std::type_info*, std::shared_ptr<void>> globals;
    World world{config.window_size};
    bool is_running = true;
    int frames_in_room = 0;
};

Engine::Engine(EngineConfig config) : modules_(std::make_unique<Modules>(std::move(config))) {}

Engine::~Engine() {
    // Pending saves may still ask instances for their contents.
    modules_->storage.flush();
}

void Engine::start(Room first) {
    modules_->world.request_room(first);
    modules_->world.end_frame();
}

void Engine::run_frame() {
    Modules& m = *modules_;
    m.clock.tick();
    m.input.begin_frame();
    m.services.update();
    m.audio.update();

    m.world.step(m.services.take_answers());
    m.world.draw();
    m.graphics.end_frame();
    m.services.draw();

    // Before a room ends, so that its merged saves are made from what still stands in it; after, for what the
    // change itself saved.
    m.storage.end_frame();
    const Room room = m.world.room();
    m.world.end_frame();
    m.storage.end_frame();

    m.frames_in_room = m.world.room() == room ? m.frames_in_room + 1 : 0;
    if (std::ranges::count(frames_before_returning_memory, m.frames_in_room) > 0) return_free_memory();
}

bool Engine::is_running() const {
    return modules_->is_running;
}

const EngineConfig& Engine::config() const {
    return modules_->config;
}

System current_system() {
    return current->config.system;
}

Journal* journal() {
    return current && current->config.keep_journal ? &current->journal : nullptr;
}

Host* host() {
    return current->config.host;
}

Input& input() {
    return current->input;
}

Random& dice() {
    return current->random;
}

Clock& game_clock() {
    return current->clock;
}

Services& services() {
    return current->services;
}

Storage& storage() {
    return current->storage;
}

Audio& audio() {
    return current->audio;
}

Graphics& graphics() {
    return current->graphics;
}

bool is_verbose() {
    return current && current->config.verbose;
}

World& world() {
    return current->world;
}

void quit_game() {
    current->is_running = false;
}

void* find_globals(const std::type_info& type, std::shared_ptr<void> (*make)()) {
    std::shared_ptr<void>& kept = current->globals[&type];
    if (!kept) kept = make();
    return kept.get();
}
