// The bare loop, the yardstick for all other figures: the scene in plain GL, with none of the engine's drawing.

#include <GLES3/gl3.h>

#include "engine/graphics/gl_context.hpp"
#include "yardstick/figures.hpp"
#include "yardstick/scene.hpp"

namespace {

// Makes a rectangle without any vertex buffer: vertices 0 to 3 get the corners (0,0), (1,0), (0,1)
// and (1,1). The box is in fractions of the window with y downwards, while clip space runs from -1
// to 1 with y upwards, hence the negative factor. A corner at pixel (640, 360) is (0.5, 0.5) in
// the box and lands on (0, 0).
constexpr const char* vertex_source = R"(#version 300 es
uniform vec4 box;
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4((box.xy + uv * box.zw) * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

constexpr const char* fragment_source = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

GLuint make_program() {
    const GLuint program = glCreateProgram();
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // second follows it.
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, vertex_source}, {GL_FRAGMENT_SHADER, fragment_source}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

std::vector<GLuint> make_textures(int count, Vec2 size) {
    std::vector<GLuint> textures(count);
    glGenTextures(count, textures.data());
    for (int i = 0; i < count; ++i) {
        const Bitmap bitmap = scene::picture(size, i);
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        // There are no mipmaps, and the default filter would need them: the texture would count as
        // incomplete and not show its picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // GL copies the texels during this call, so the bitmap may go at the end of the round.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.texels.data());
    }
    return textures;
}

}  // namespace

int main() {
    const OffscreenGlContext gl(scene::window);
    const auto layers = make_textures(scene::layer_count, scene::window);
    const auto sprites = make_textures(scene::sprite_kinds, scene::sprite_size);
    const auto places = scene::sprite_places();
    const GLuint program = make_program();
    glUseProgram(program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // Looks the uniform up once, and turns window pixels into the fractions that the vertex shader
    // expects.
    const auto draw = [box = glGetUniformLocation(program, "box")](GLuint texture, Vec2 at, Vec2 size) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform4f(box, at.x / scene::window.x, at.y / scene::window.y, size.x / scene::window.x,
                    size.y / scene::window.y);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    };
    const auto draw_frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const GLuint layer : layers) draw(layer, {}, scene::window);
        for (size_t i = 0; i < places.size(); ++i) draw(sprites[i % sprites.size()], places[i], scene::sprite_size);
    };
    // The launch figure thus includes a first drawn frame, and the timing below starts after it.
    draw_frame();
    report_launch("bare_launch");
    report("bare_frame", usual_time_of(draw_frame));
    report_peak_memory("bare_memory");
    // GL keeps an error until it is asked for, so this one check covers all the calls above.
    return glGetError() == GL_NO_ERROR ? 0 : 1;
}
