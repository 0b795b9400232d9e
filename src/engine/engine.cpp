#include "engine/engine.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/journal.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/host.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/storage.hpp"

namespace {

thread_local Engine::Modules* current = nullptr;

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
};

Engine::Engine(EngineConfig config) : modules_(std::make_unique<Modules>(std::move(config))) {}

Engine::~Engine() = default;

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
