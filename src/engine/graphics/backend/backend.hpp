#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/scopes.hpp"

class AlphaMask;

/// What a back end keeps for a texture.
class TextureStorage {
public:
    virtual ~TextureStorage() = default;
};

struct TexelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TexelBox&) const = default;
    bool contains(const TexelBox& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
};

/// One frame of a picture, or a surface. Its colours are weighted by their alpha.
struct Texture {
    /// Of a picture: in its file.
    int width = 0;
    int height = 0;
    double density = 1;
    /// In units. Outside it every texel is transparent.
    std::optional<Rect> ink;
    bool is_opaque = false;
    /// Of a picture that the `TextureCache` unpacks whenever it is needed: its file, the frame that last needed it,
    /// the most pixels to a unit that it has been drawn at since it was unpacked and in this frame, and for how many
    /// frames in a row it has been drawn so small that it would now be unpacked more coarsely.
    std::string png;
    std::int64_t last_used = 0;
    double drawn_density = 0;
    double drawn_this_frame = 0;
    int coarse_frames = 0;
    /// Of a picture that is unpacked more coarsely than its file, because it is drawn smaller; else 0.
    double unpacked_density = 0;
    /// Of a picture from a file, once unpacked: in units, a box where every texel is opaque. Null if none is known.
    std::optional<Rect> opaque_part;
    /// Null while every texel counts as covered, or nobody has asked.
    std::shared_ptr<const AlphaMask> mask;
    std::unique_ptr<TextureStorage> storage;
    /// Counts the times it was drawn into, so that a drawing of it can tell whether it would still come out the same.
    std::uint64_t version = 0;
    /// Where the last few of those times drew, in its texels: each box with the last version that drawing in it made,
    /// and the frame in which it was drawn. A box holds all that changed since the version before, or since
    /// `known_since` for the first.
    struct Change {
        std::uint64_t version = 0;
        TexelBox box;
        std::int64_t frame = 0;
    };
    std::vector<Change> recent_changes;
    std::uint64_t known_since = 0;

    /// A new version, made by drawing within `box`.
    void note_drawn(TexelBox box, std::int64_t frame) {
        constexpr size_t most_kept = 32;
        // It may have been changed without saying where.
        if (recent_changes.empty() || recent_changes.back().version != version) {
            recent_changes.clear();
            known_since = version;
        }
        ++version;
        // Within a frame draws mostly fall in a few boxes. The boxes of earlier frames are kept apart, so that a
        // change to a small part of the picture is not taken for one to an earlier, larger part.
        if (!recent_changes.empty() && recent_changes.back().frame == frame) {
            Change& last = recent_changes.back();
            if (box.contains(last.box)) last.box = box;
            if (last.box.contains(box)) return void(last.version = version);
        }
        if (recent_changes.size() == most_kept) {
            known_since = recent_changes.front().version;
            recent_changes.erase(recent_changes.begin());
        }
        recent_changes.push_back({version, box, frame});
    }
    /// Where it was drawn into after one version and up to its present one; none when that is not known.
    std::optional<std::vector<TexelBox>> changes_since(std::uint64_t earlier) const {
        if (earlier < known_since || recent_changes.empty() || recent_changes.back().version != version) {
            return std::nullopt;
        }
        std::vector<TexelBox> boxes;
        for (const Change& change : recent_changes) {
            if (change.version > earlier) boxes.push_back(change.box);
        }
        return boxes;
    }

    void note_drawn_at(double pixels_per_unit) {
        drawn_density = std::max(drawn_density, pixels_per_unit);
        drawn_this_frame = std::max(drawn_this_frame, pixels_per_unit);
    }

    Vec2 size() const { return vec2(width, height) / density; }
    Rect area() const { return Rect::at({}, size()); }

    /// What the back end holds: the whole of the picture, at its own density or more coarsely.
    double stored_density() const { return unpacked_density > 0 ? unpacked_density : density; }
    int stored_width() const { return stored_side(width); }
    int stored_height() const { return stored_side(height); }

private:
    int stored_side(int texels) const {
        return unpacked_density > 0 ? std::max(1, static_cast<int>(texels * unpacked_density / density + 0.5)) : texels;
    }
};

/// A shader with the values that it is to draw with.
struct Effect {
    std::string shader;
    std::vector<Uniform> uniforms;
    /// How far beyond a picture's shape it paints, in the picture's units.
    double reach = 0;
    /// Whether it reads the picture only where plain drawing would.
    bool samples_at_uv = false;
};

struct DrawState {
    /// Null for the window.
    std::shared_ptr<Texture> target;
    /// In GL's own terms: a surface's rows count from its top, the window's from its bottom. Empty draws nothing.
    TexelBox viewport;
    Rect view;
    BlendMode blend;
    Channels channels = Channels::all;
    std::shared_ptr<const Effect> effect;

    bool operator==(const DrawState&) const = default;
};

/// Red, green, blue and straight alpha.
using Rgba = std::array<std::uint8_t, 4>;

struct Vertex {
    float x, y;
    float u, v;
    Rgba color;
};

/// `halved` reads the first mipmap only, and `mipmapped` the nearest in size.
enum class Filter { nearest, linear, halved, mipmapped };

/// Triangles that can be drawn in one call, or a clearing of the whole target.
struct Batch {
    DrawState state;
    /// Null for flat colour.
    std::shared_ptr<Texture> texture;
    Filter filter = Filter::linear;
    std::vector<Vertex> vertices;
    std::optional<Rgba> clear_color;
    /// Where it may change the target, in the viewport's terms; none for anywhere.
    std::optional<TexelBox> scissor;
};

/// As it stands this is the null back end: it keeps no texels and draws nothing.
class Backend {
public:
    static constexpr int max_texture_side = 8192;

    virtual ~Backend() = default;

    virtual bool has_pixels() const { return false; }
    /// At the texture's stored size. Rows lie `stride` texels apart. Without texels the contents are undefined.
    virtual void allocate(Texture&, const std::uint8_t* /*texels*/, int /*stride*/) {}
    virtual void write(Texture&, TexelBox, const std::uint8_t* /*texels*/) {}
    virtual void read(Texture&, TexelBox, std::uint8_t* /*texels*/) {}
    /// What is meant for the window goes to `window_stand_in`, if there is one, bottom row first.
    virtual void draw(const Batch&, Texture* /*window_stand_in*/) {}
    /// Makes what drawing the texture much smaller needs, which a software driver is slow to make the first time.
    virtual void prepare_to_shrink(Texture&) {}
    /// Null when there is no such shader.
    virtual std::shared_ptr<const Effect> make_effect(std::string_view /*shader*/, std::vector<Uniform>) {
        return nullptr;
    }
};

std::unique_ptr<Backend> make_gl_backend();
