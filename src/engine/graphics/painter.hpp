#pragma once

#include <span>

#include "engine/graphics/backend/backend.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/texture_cache.hpp"

/// Turns drawing into batches for the back end, leaving out all that could not show.
class Painter {
public:
    explicit Painter(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

    Backend& backend() { return *backend_; }

    DrawState& state() { return state_; }
    void save_state() { saved_states_.push_back(state_); }
    void restore_state();
    /// Starts afresh on a surface, or on nothing.
    void aim_at(const Surface& surface, Rect view);

    bool is_in_view(Rect box) const;
    /// Of a shape that is drawn under `map`.
    double pixels_per_unit(const Transform& map) const;

    /// `part` is in the texture's units, and `map` takes those to the view's.
    void draw_texture(const std::shared_ptr<Texture>& texture, Rect part, const Transform& map, Color tint,
                      double alpha);
    /// Without a texture the strip is of flat colour.
    void draw_strip(const std::shared_ptr<Texture>& texture, std::span<const StripPoint> points, Color tint,
                    double alpha);
    /// A strip of flat colour that fades out from where `uv.x` is 1 to where it is 0.
    void draw_fading_strip(std::span<const StripPoint> points, Color color, double alpha);
    void clear(Color color, double alpha);

    Bitmap read(const std::shared_ptr<Texture>& texture, TexelBox box);

    // A window forgets its picture at a swap. Keeping the batches that drew it costs far less than keeping a copy.

    /// What went to the window since the last call is now its picture.
    void finish_picture();
    /// Draws that picture again, for an overlay to go on top.
    void repeat_picture();
    void finish_overlay();
    /// Draws the picture and its overlay into `stand_in`, bottom row first.
    void copy_window(Texture& stand_in);

private:
    bool can_draw() const;
    bool ignores_transparent() const;
    void add_strip(const std::shared_ptr<Texture>& texture, Filter filter, std::span<const StripPoint> points,
                   Rgba color);
    void note_ink(Rect box, bool keeps_opaque);
    void flush();
    void send(const Batch& batch, Texture* window_stand_in = nullptr);

    std::unique_ptr<Backend> backend_;
    TextureCache cache_;
    std::shared_ptr<Texture> fade_;
    DrawState state_;
    std::vector<DrawState> saved_states_;
    Batch pending_;
    std::vector<Batch> sent_to_window_;
    std::vector<Batch> picture_;
    std::vector<Batch> overlay_;
};
