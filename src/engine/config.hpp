#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/system.hpp"

class Host;

/// Everything that one run of the engine is told from outside.
struct EngineConfig {
    std::filesystem::path data_dir;
    std::filesystem::path save_dir;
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
};
