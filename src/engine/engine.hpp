#pragma once

#include <memory>

#include "engine/config.hpp"

/// One running game: it owns every module, and all the state there is.
///
/// While it lives it is the thread's current engine, which is what `graphics()`, `storage()` and their like refer to.
class Engine {
public:
    /// Throws std::runtime_error, with a line fit to show the player, when the game cannot run.
    explicit Engine(EngineConfig config);
    ~Engine();

    const EngineConfig& config() const;

    struct Modules;

private:
    std::unique_ptr<Modules> modules_;
};
