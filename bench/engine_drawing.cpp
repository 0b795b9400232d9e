#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/gl_context.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/scopes.hpp"
#include "scene.hpp"
#include "support/scratch_folder.hpp"

namespace {

/// An engine with real pixels.
class Stage {
public:
    /// The first frame is not timed, since a driver compiles its shaders in it.
    template <class Draw>
    void time_frames(benchmark::State& state, Draw draw) {
        const auto draw_frame = [&] {
            graphics().begin_room_pass(Rect::at({}, scene::window));
            draw();
            graphics().begin_window_pass();
            graphics().end_frame();
            gl_.finish();
        };
        draw_frame();
        while (state.KeepRunning()) draw_frame();
    }

private:
    ScratchFolder saves_;
    OffscreenGlContext gl_{scene::window};
    Engine engine_{{.data_dir = DATA_DIR, .save_dir = saves_.path(), .window_size = scene::window, .pixels = true}};
};

std::vector<Image> make_images(int count, Vec2 size) {
    std::vector<Image> images(count);
    for (int i = 0; i < count; ++i) images[i] = Image::from_bitmap(scene::picture(size, i));
    return images;
}

/// The bare loop's scene, and as many sprites again out of view. It should take at most 1.4 times as long.
void engine_scene(benchmark::State& state) {
    Stage stage;
    const auto layers = make_images(scene::layer_count, scene::window);
    const auto sprites = make_images(scene::sprite_kinds, scene::sprite_size);
    const auto places = scene::sprite_places();
    stage.time_frames(state, [&] {
        for (const Image layer : layers) draw_image(layer, {});
        for (size_t i = 0; i < places.size(); ++i) {
            draw_image(sprites[i % sprites.size()], {places[i]});
            draw_image(sprites[i % sprites.size()], {places[i] + scene::window * 2});
        }
    });
}
BENCHMARK(engine_scene)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// A frame with nothing but the ring round a selected item as large as a sofa.
void selection_outline(benchmark::State& state) {
    Stage stage;
    const Surface item({400, 250});
    {
        const DrawInto into(item);
        draw_rounded_rect(Rect::at({}, item.size()), 100, colors::red);
    }
    stage.time_frames(state, [&] {
        const WithShader outline("shd_outline_v2", {{"u_thickness", 10}, {"u_color_outline", colors::white, 1}});
        draw_surface(item, {.at = {300, 200}, .alpha = 0});
    });
}
BENCHMARK(selection_outline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
