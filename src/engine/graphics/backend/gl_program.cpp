/*
 * Links fragment sources with one shared vertex shader and, at each use, fills in the uniforms
 * that the linked program turned out to have. Each is looked up by name: two are worked out from
 * the batch, the rest come from its effect, and what nobody set is zero. A shader can thus gain a
 * float or vector uniform without a change here.
 */
#include "engine/graphics/backend/gl_program.hpp"

#include <algorithm>
#include <stdexcept>

namespace {

// Vertex colours arrive with straight alpha and are weighted here. `tint` is flat, so a triangle
// takes it whole from its last vertex.
constexpr std::string_view vertex_source = R"(#version 300 es
uniform vec4 projection;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texture_position;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec2 place;
flat out vec4 tint;

void main() {
    uv = texture_position;
    place = position;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
}
)";

constexpr std::string_view fragment_prelude = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform vec2 picture_unit;
in vec2 uv;
in vec2 place;
flat in vec4 tint;
out vec4 result;
#line 1
)";

using Value = std::array<double, 4>;

/// The compiler's complaints, if it refuses the source.
std::string attach_shader(GLuint program, GLenum type, std::string_view source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    char complaints[512] = "";
    glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as the program holds it.
    glDeleteShader(shader);
    return complaints;
}

std::string reach_uniform_of(std::string_view source) {
    constexpr std::string_view marker = "#pragma reach ";
    const size_t found = source.find(marker);
    if (found == std::string_view::npos) return {};
    source.remove_prefix(found + marker.size());
    return std::string(source.substr(0, source.find_first_of(" \r\n")));
}

Value value_of(std::string_view name, std::span<const Uniform> uniforms) {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? Value{} : found->value;
}

/// The scale and shift that take the view to clip space.
Value projection_of(const DrawState& state) {
    // A surface's view from (0, 0) to (200, 100) gives scales 0.01 and 0.02 and shifts -1 and -1,
    // so (200, 100) lands on (1, 1). For the window y has scale -0.02 and shift 1, which puts y =
    // 0 at the top.
    const Vec2 scale = Vec2{2, state.target ? 2.0 : -2.0} / state.view.size();
    const Vec2 shift = -state.view.centre() * scale;
    return {scale.x, scale.y, shift.x, shift.y};
}

Value value_for(std::string_view name, const Batch& batch) {
    if (name == "projection") return projection_of(batch.state);
    if (name == "picture_unit") {
        const Vec2 size = batch.texture ? batch.texture->size() : both(1);
        return {1 / size.x, 1 / size.y};
    }
    return batch.state.effect ? value_of(name, batch.state.effect->uniforms) : Value{};
}

}  // namespace

GlProgram::GlProgram(std::string_view fragment_source)
    : name_(glCreateProgram()),
      reach_uniform_(reach_uniform_of(fragment_source)),
      samples_at_uv_(fragment_source.find("#pragma samples_at_uv") != std::string_view::npos) {
    std::string complaints = attach_shader(name_, GL_VERTEX_SHADER, vertex_source);
    complaints += attach_shader(name_, GL_FRAGMENT_SHADER, std::string(fragment_prelude).append(fragment_source));
    glLinkProgram(name_);
    GLint is_linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &is_linked);
    // A shader that did not compile also fails to link, so this one check covers both. The
    // destructor does not run when a constructor throws, hence the deletion by hand.
    if (!is_linked) {
        glDeleteProgram(name_);
        throw std::runtime_error("OpenGL ES 3.0 refused a shader: " + complaints.substr(0, complaints.find('\n')));
    }
    list_parameters();
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

void GlProgram::list_parameters() {
    GLint count = 0;
    // Uniforms that the compiler found unused are not listed, so no time goes into setting them.
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[64];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, sizeof name, nullptr, &size, &type, name);
        parameters_.push_back({name, glGetUniformLocation(name_, name), type});
    }
}

void GlProgram::use(const Batch& batch) const {
    glUseProgram(name_);
    for (const Parameter& parameter : parameters_) {
        std::array<GLfloat, 4> value;
        std::ranges::copy(value_for(parameter.name, batch), value.begin());
        switch (parameter.type) {
        case GL_FLOAT: glUniform1fv(parameter.location, 1, value.data()); break;
        case GL_FLOAT_VEC2: glUniform2fv(parameter.location, 1, value.data()); break;
        case GL_FLOAT_VEC3: glUniform3fv(parameter.location, 1, value.data()); break;
        case GL_FLOAT_VEC4: glUniform4fv(parameter.location, 1, value.data()); break;
        // `picture` ends up here and keeps GL's initial value 0, the unit for which the back end
        // binds its sampler.
        default: break;
        }
    }
}

double GlProgram::reach(std::span<const Uniform> uniforms) const {
    // Uses the first of the four numbers, and takes a negative one as 0.
    return std::max(0.0, value_of(reach_uniform_, uniforms)[0]);
}
