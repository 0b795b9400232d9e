/*
 * Takes two figures of the engine with real pixels. The first draws the yardstick's scene
 * offscreen through the engine and reports the median frame, which can be set beside the bare
 * loop's. The second opens a real window, registers and starts the game, and reports the launch
 * once the menu has been shown. Both hand their figures to the yardstick's reporting functions.
 */
#include "app/game.hpp"
#include "engine/engine.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/gl_context.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/platform/window.hpp"
#include "framework/rooms/rooms.hpp"
#include "game/trials.hpp"
#include "support/scratch_folder.hpp"
#include "yardstick/figures.hpp"
#include "yardstick/scene.hpp"

namespace {

std::vector<Image> make_images(int count, Vec2 size) {
    std::vector<Image> images(count);
    for (int i = 0; i < count; ++i) images[i] = Image::from_bitmap(scene::picture(size, i));
    return images;
}

}  // namespace

void draw_bare_scene() {
    const ScratchFolder saves;
    const OffscreenGlContext gl(scene::window);
    // Locals are destroyed in reverse order, so the engine goes before the GL context it draws
    // with and the folder it saves in.
    const Engine engine({.data_dir = DATA_DIR, .save_dir = saves.path(), .window_size = scene::window, .pixels = true});
    const auto layers = make_images(scene::layer_count, scene::window);
    const auto sprites = make_images(scene::sprite_kinds, scene::sprite_size);
    const auto places = scene::sprite_places();
    // The scene never changes, so a kept frame would skip it: this measures drawing itself.
    graphics().set_redraws_all(true);
    const auto draw_frame = [&] {
        graphics().begin_room_pass(Rect::at({}, scene::window));
        for (const Image layer : layers) draw_image(layer, {});
        for (size_t i = 0; i < places.size(); ++i) {
            draw_image(sprites[i % sprites.size()], {places[i]});
            // Two windows further right and down is at least 2560 by 1440 pixels off, so this copy
            // never touches the 1280 by 720 window.
            draw_image(sprites[i % sprites.size()], {places[i] + scene::window * 2});
        }
        graphics().begin_window_pass();
        graphics().end_frame();
    };
    report("engine_frame", usual_time_of(draw_frame));
}

void launch(const std::string& save_dir) {
    Window window("Bramlecote", scene::window, false);
    Engine engine({.data_dir = DATA_DIR,
                   .save_dir = save_dir,
                   .window_size = scene::window,
                   .host = &window,
                   .pixels = true,
                   .audible = true});
    register_game();
    start_game(engine);
    for (bool has_shown_menu = false; !has_shown_menu && window.pump();) {
        // Checked before the frame runs, so the loop stops only after a frame that began in the
        // menu has been run and presented.
        has_shown_menu = in_room(rm_menu);
        engine.run_frame();
        window.present();
    }
    report_launch("launch");
}
