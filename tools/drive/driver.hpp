#pragma once

#include <memory>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/storage/record.hpp"

class Instance;
class OffscreenGlContext;

/// The whole game with no window, no sound device and no real time. Its modules can be reached, and saves planted,
/// as soon as it is made; the game itself starts at the first `step`.
class Driver {
public:
    explicit Driver(EngineConfig config);
    ~Driver();

    /// Stops early if the game quits.
    void step(int frames = 1);
    /// Starts in another room than the start room, without the game's start-up.
    void start_in(Room room);
    bool is_running() const { return engine_.is_running(); }
    bool has_pixels() const { return gl_ != nullptr; }

    /// Writes the last frame to a PNG file anywhere.
    bool save_screenshot(const std::string& file) const;

private:
    std::unique_ptr<OffscreenGlContext> gl_;
    Engine engine_;
    bool has_started_ = false;
};

/// Where an instance is seen, in window pixels.
Vec2 window_position(const Instance& instance);
/// A point of the instance's layer, in window pixels.
Vec2 window_point(const Instance& instance, Vec2 point);
Rect window_box(const Instance& instance);

/// The clock's reading at frame 0 unless another is given.
inline constexpr std::string_view usual_start_time = "2026-01-31T09:00:00";
