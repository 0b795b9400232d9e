#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/backend/backend.hpp"

/// A fragment shader linked with the engine's one vertex shader.
///
/// The source defines `main`, and may use `picture`, `picture_unit` (one unit in texture coordinates), `uv`, `place`
/// (in the units being drawn in) and `tint`. It sets `result`. All three colours are weighted by their alpha.
/// A line `#pragma reach NAME` names the uniform that says how far beyond a picture's shape it paints, and a line
/// `#pragma samples_at_uv` says that it reads the picture only at `uv`, as plain drawing does.
class GlProgram {
public:
    enum Attribute { position_attribute, uv_attribute, color_attribute };

    /// Throws std::runtime_error with the compiler's words.
    explicit GlProgram(std::string_view fragment_source);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void use(const Batch& batch) const;
    double reach(std::span<const Uniform> uniforms) const;
    bool samples_at_uv() const { return samples_at_uv_; }

private:
    struct Parameter {
        std::string name;
        GLint location;
        GLenum type;
    };

    void list_parameters();

    GLuint name_;
    std::vector<Parameter> parameters_;
    std::string reach_uniform_;
    bool samples_at_uv_;
};
