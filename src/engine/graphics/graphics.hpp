#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/backend/backend.hpp"
#include "engine/graphics/surface.hpp"

class ImageStore;
class Painter;
class Typesetter;

/// Owns all pictures, and leads a frame through its passes: room, window, interface, `end_frame`.
class Graphics {
public:
    /// With `use_gl` a context must be current for as long as this lives; without it nothing is drawn.
    Graphics(bool use_gl, Vec2 window_size);
    ~Graphics();

    /// In pixels.
    Vec2 window_size() const { return window_size_; }
    void set_window_size(Vec2 pixels);

    /// The size of the frame in pixels; at first the window's.
    Vec2 port_size() const { return port_size_; }
    /// The last drawn frame keeps its size until the next room pass.
    void set_port_size(Vec2 pixels);
    /// Where the frame is shown: centred in the window, between black bars.
    Rect port() const;

    /// Whether the window pass begins by showing the frame. Transitions switch it off and draw `frame()` themselves.
    bool shows_frame() const { return shows_frame_; }
    void set_shows_frame(bool shows) { shows_frame_ = shows; }

    /// What the last room pass drew, **measured in port pixels**. False before the first.
    const Surface& frame() const { return frame_; }

    /// Draws into the frame, in room units, with `view` filling it.
    void begin_room_pass(Rect view, Color background = colors::black);
    /// Draws into the window, in its pixels.
    void begin_window_pass();
    /// Goes on in the window, with an area of `size` stretched over the port.
    void begin_interface_pass(Vec2 size);
    /// Finishes the frame's picture.
    void end_frame();
    /// Draws the finished picture in the window where the window does not show it already, and gives those parts of
    /// it, in GL's terms (rows count from the bottom). With none there is no need to swap the window's buffers.
    std::vector<TexelBox> show();
    /// The window has lost its picture, and the next `show` draws it.
    void forget_shown();
    /// Whether the window keeps its pixels from one `show` to the next, as one that is never swapped does. Then only
    /// what changed is drawn again; else the window is drawn whole whenever its picture changes.
    void set_window_keeps_picture(bool keeps);
    /// Before the frame is drawn much smaller than it is. A software driver is slow to do that the first time at each
    /// size, so call it while the screen stands still.
    void prepare_to_shrink_frame();
    /// A room has begun: the pictures that it does not draw at once need no longer be kept unpacked.
    void begin_room();
    /// Draws every frame whole, not only where it changed, and every pass at once. The picture is the same.
    void set_redraws_all(bool redraws_all);

    /// Draws the last finished picture again and goes on over it in window pixels, until `end_frame`.
    /// Each call starts from the game's own picture. It may interrupt a pass, which `end_frame` then resumes.
    void begin_prompt_pass();

    /// The window as last drawn, even after a swap, at one texel a pixel.
    Bitmap read_window() { return read_window(Rect::at({}, window_size_)); }
    Bitmap read_window(Rect part);
    /// The same as an image. Of the whole window it takes over the texels that it was read from, so that a cover
    /// for a room change costs one copy of the window, not three.
    Image window_image(Rect part);

    /// Images that have been made and not freed.
    int image_count() const;

    // For the module's own sources.
    ImageStore& images() { return *images_; }
    Painter& painter() { return *painter_; }
    Typesetter& typesetter() { return *typesetter_; }

private:
    Surface window_stand_in();

    std::unique_ptr<Painter> painter_;
    std::unique_ptr<ImageStore> images_;
    std::unique_ptr<Typesetter> typesetter_;
    Vec2 window_size_;
    Vec2 port_size_;
    Surface frame_;
    bool shows_frame_ = true;
    bool is_prompting_ = false;
};

Graphics& graphics();
