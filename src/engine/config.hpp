#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/system.hpp"

class Host;

class Disk;

/// Everything that one run of the engine is told from outside.
struct EngineConfig {
    std::filesystem::path data_dir;
    std::filesystem::path save_dir;
    /// Where the lay-out tool may write; empty when the sources are not at hand.
    std::filesystem::path project_dir;
    System system = System::desktop;
    Vec2 window_size{1280, 720};
    std::string device_language = "en";
    bool online = true;
    bool verbose = false;

    /// The window, which must outlive the engine.
    Host* host = nullptr;
    /// Draw with the thread's current GL context; else with the null back end.
    bool pixels = false;
    /// Play through the sound device, if there is one; else keep time silently.
    bool audible = false;
    bool keep_journal = false;
    std::uint64_t seed = 1;
    /// None follows the device's clock.
    std::optional<DateTime> start_time;
    /// Off, saves are much quicker and still outlast a crash, but not a power cut.
    bool sync_saves = true;
    /// None is the real one.
    std::shared_ptr<Disk> disk;
};
