#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/blend.hpp"
#include "engine/graphics/surface.hpp"

/// Changes how things are drawn until the end of its block. Scopes nest.
class DrawScope {
public:
    DrawScope(const DrawScope&) = delete;
    ~DrawScope();

protected:
    DrawScope();
};

/// `DrawInto into(layer);` sends drawing to a surface, from any handler, inside or outside a pass.
/// It starts with normal blending, all channels and no shader.
class DrawInto : DrawScope {
public:
    /// (0, 0) is the surface's top left corner.
    explicit DrawInto(const Surface& surface);
    /// `view` is stretched over the surface.
    DrawInto(const Surface& surface, Rect view);
};

/// `WithBlend copying(blends::off);`
class WithBlend : DrawScope {
public:
    explicit WithBlend(BlendMode mode);
};

/// `WithChannels keeping_shape(Channels::color);`
class WithChannels : DrawScope {
public:
    explicit WithChannels(Channels channels);
};

/// A named value of a shader: one to four numbers.
struct Uniform {
    Uniform(std::string_view key, double x, double y = 0, double z = 0, double w = 0) : name(key), value{x, y, z, w} {}
    Uniform(std::string_view key, Vec2 point) : Uniform(key, point.x, point.y) {}
    Uniform(std::string_view key, Rect box) : Uniform(key, box.left, box.top, box.right, box.bottom) {}
    Uniform(std::string_view key, Color color, double alpha)
        : Uniform(key, color.red / 255.0, color.green / 255.0, color.blue / 255.0, alpha) {}

    bool operator==(const Uniform&) const = default;

    std::string name;
    std::array<double, 4> value;
};

/// `WithShader clip("shd_rectCutOut", {{"v_rect", box}, {"f_border", 40}});` draws through "shaders/NAME.glsl".
///
/// Places are in the units being drawn in, and distances in the picture's own units, so a pixel size is 1 / its size.
/// Pixel sizes and source boxes may be left out; other uniforms left out are 0. Outlines get the room they need
/// beyond the picture's edge. An empty or unknown name draws plainly.
class WithShader : DrawScope {
public:
    explicit WithShader(std::string_view name, std::vector<Uniform> uniforms = {});
};
