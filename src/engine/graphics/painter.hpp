#pragma once

#include <span>

#include "engine/graphics/backend/backend.hpp"
#include "engine/graphics/draw.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/texture_cache.hpp"
#include "engine/graphics/underlay.hpp"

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

    // The frame's surface is drawn again only where its draws differ from the last frame's, which comes out the
    // same as drawing it whole: a pixel outside those places is made by the same draws, and cutting a draw short
    // changes none of the pixels that it still makes. The window is drawn only when its picture changes.

    /// Aims at `surface`, whose draws are held until `end_kept`.
    void begin_kept(const Surface& surface, Rect view);
    /// Draws what changed on the surface since the last frame.
    void end_kept();
    /// Draws every frame whole and at once, as a reference.
    void set_redraws_all(bool redraws_all) { redraws_all_ = redraws_all; }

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
    // One that is never swapped keeps its pixels, and is drawn again only where its picture changed.

    /// What went to the window since the last call is now its picture.
    void finish_picture();
    /// Draws that picture again, for an overlay to go on top.
    void repeat_picture();
    void finish_overlay();
    /// Draws the picture and its overlay into `stand_in`, bottom row first.
    void copy_window(Texture& stand_in);
    /// Draws the picture and its overlay into the window where it does not show them already, and gives those parts
    /// of it in GL's terms; none if it shows them all.
    std::vector<TexelBox> show();
    /// The window has lost what it showed.
    void forget_shown() { must_show_ = true; }
    void set_window_size(Vec2 pixels) { window_ = {0, 0, to_int(pixels.x), to_int(pixels.y)}; }
    /// Whether the window's pixels stay as they were drawn from one `show` to the next.
    void set_window_keeps_picture(bool keeps) { window_keeps_picture_ = keeps; }
    void begin_room() { cache_.begin_room(); }

private:
    bool can_draw() const;
    bool ignores_transparent() const;
    void add_strip(const std::shared_ptr<Texture>& texture, Filter filter, std::span<const StripPoint> points,
                   Rgba color);
    void note_ink(Rect box, bool keeps_opaque);
    void flush();
    void send(const Batch& batch, Texture* window_stand_in = nullptr);
    bool is_keeping() const { return keeping_ && state_.target == keeping_; }
    bool holds_window() const { return !redraws_all_ && !window_is_direct_; }
    void keep_safe_from(const Batch& batch);
    void draw_kept_in_full();
    void show_at_once();
    void send_all(const DrawList& list, Texture* window_stand_in = nullptr);
    bool window_reads(const Texture* texture) const;
    std::vector<TexelBox> draw_window(const DrawList& picture);

    std::unique_ptr<Backend> backend_;
    TextureCache cache_;
    std::shared_ptr<Texture> fade_;
    DrawState state_;
    std::vector<DrawState> saved_states_;
    Batch pending_;
    DrawList sent_to_window_;
    DrawList picture_;
    DrawList overlay_;

    bool redraws_all_ = false;
    /// The surface whose draws are being held, the draws that it shows now, and those held in this frame.
    std::shared_ptr<Texture> keeping_;
    DrawList kept_;
    DrawList held_;
    Underlay underlay_;
    /// What the window shows: its picture and then its overlay.
    DrawList shown_;
    TexelBox window_;
    bool window_keeps_picture_ = false;
    bool must_show_ = true;
    std::int64_t frames_shown_ = 0;
    /// Once the window is drawn early in a frame, the rest of the frame goes to it at once.
    bool window_is_direct_ = false;
    bool is_overlaying_ = false;
    bool is_shown_ = false;
};
