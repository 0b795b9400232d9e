/*
 * Runs the game's engine frame by frame for a caller, drawing to an offscreen context or not at
 * all. Construction sets up the engine and registers the game, and the first step starts it unless
 * start_in already has. The functions at the end turn an instance's coordinates into window
 * pixels.
 */
#include "drive/driver.hpp"

#include <fstream>
#include <utility>

#include "app/game.hpp"
#include "engine/graphics/gl_context.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/world/instance.hpp"
#include "engine/world/view.hpp"

namespace {

// Applied while the engine is being constructed, so it has these settings from the beginning. A
// start time that was given is kept.
EngineConfig driven(EngineConfig config) {
    config.keep_journal = true;
    if (!config.start_time) config.start_time = DateTime::parse(usual_start_time);
    return config;
}

Vec2 to_window(const Instance& instance, Vec2 point) {
    return instance.is_on_interface() ? view().interface_to_window(point) : view().room_to_window(point);
}

}  // namespace

// The order of the members matters: gl_ comes before engine_, so the context exists before the
// engine and outlives it, and the config is read before it is moved away.
Driver::Driver(EngineConfig config)
    : gl_(config.pixels ? std::make_unique<OffscreenGlContext>(config.window_size) : nullptr),
      engine_(driven(std::move(config))) {
    // Nothing swaps the window's buffers.
    graphics().set_window_keeps_picture(true);
    register_game();
}

// Defined here because deleting the context needs its complete type, which the header only
// declares.
Driver::~Driver() = default;

void Driver::step(int frames) {
    // The flag is set as it is read, so the game starts once. Even step(0) starts it.
    if (!std::exchange(has_started_, true)) start_game(engine_);
    for (int i = 0; i < frames && is_running(); ++i) {
        engine_.run_frame();
        // As a window would, though nobody sees it. Showing what changed waits for the drawing, which a software driver
        // would otherwise queue up over several frames, holding memory for each.
        if (!graphics().show().empty() && gl_) gl_->wait_for_drawing();
    }
}

void Driver::start_in(Room room) {
    has_started_ = true;
    engine_.start(room);
}

bool Driver::save_screenshot(const std::string& file) const {
    std::ofstream out(file, std::ios::binary);
    out << encode_png(graphics().read_window());
    // Closing writes out what is still buffered, so that a full disk shows up in the check below.
    out.close();
    return out.good();
}

Vec2 window_point(const Instance& instance, Vec2 point) {
    return to_window(instance, point);
}

Vec2 window_position(const Instance& instance) {
    return to_window(instance, instance.position());
}

Rect window_box(const Instance& instance) {
    const Rect box = instance.box();
    const Vec2 corner = to_window(instance, box.corner());
    // Both corners are converted, so the size follows the view's scale as well.
    return Rect::at(corner, to_window(instance, {box.right, box.bottom}) - corner);
}
