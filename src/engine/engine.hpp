#pragma once

#include <memory>

#include "engine/config.hpp"
#include "engine/world/room.hpp"

/// One running game: it owns every module, and all the state there is.
///
/// While it lives it is the thread's current engine, which is what `graphics()`, `storage()` and their like refer to.
class Engine {
public:
    /// Throws std::runtime_error, with a line fit to show the player, when the game cannot run.
    explicit Engine(EngineConfig config);
    ~Engine();

    const EngineConfig& config() const;

    /// Builds the first room, once the game has registered its kinds and rooms.
    void start(Room first);
    void run_frame();
    /// False once the game has asked to quit.
    bool is_running() const;

    struct Modules;

private:
    std::unique_ptr<Modules> modules_;
};
