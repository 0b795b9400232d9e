/*
 * The game's own program: reads the options, opens the window, builds the engine on it and runs
 * frames until the engine stops or the window closes. Errors on the way end in a message and a
 * failing exit code.
 */
#include <random>

#include "app/game.hpp"
#include "app/options.hpp"
#include "engine/engine.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/platform/window.hpp"
#include "engine/storage/storage.hpp"

namespace {

void play(EngineConfig config, bool fullscreen) {
    // Declared before the engine, which keeps a pointer to it as host, so it is also destroyed
    // after it.
    Window window("Bramlecote", config.window_size, fullscreen);
    config.host = &window;
    // The size in real pixels may differ from the one asked for.
    config.window_size = window.pixel_size();
    config.device_language = system_language();
    config.seed = std::random_device()();

    Engine engine(std::move(config));
    if (auto icon = decode_png(storage().read("icon.png").value_or(""))) window.set_icon(std::move(*icon));
    register_game();

    // The window manager has had its say on the size by now, and the first room is fitted to it.
    if (!window.pump()) return;
    start_game(engine);
    while (engine.is_running() && window.pump()) {
        engine.run_frame();
        window.present();
    }
    // The last chance to write pending saves; a failure here must reach the player.
    if (!storage().flush()) throw std::runtime_error("Some changes could not be saved in " + storage().save_folder());
}

}  // namespace

int main(int argc, char** argv) {
    return run_reporting_failure([&] {
        bool fullscreen = false;
        const auto config = read_options(
            argc, argv, "Bramlecote: run a little hotel.", {.pixels = true, .audible = true},
            {{"--fullscreen", "", "Fill the screen", [&](const std::string&) { return fullscreen = true; }}});
        // Empty when the user only asked for the help or version.
        if (config) play(*config, fullscreen);
    });
}
