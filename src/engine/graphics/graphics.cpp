#include "engine/graphics/graphics.hpp"

#include <algorithm>
#include <utility>

#include "engine/graphics/image_store.hpp"
#include "engine/graphics/painter.hpp"
#include "engine/graphics/typesetter.hpp"

namespace {

Vec2 whole_pixels(Vec2 size, double least) {
    const auto whole = [&](double side) { return clamp(std::round(side), least, Backend::max_texture_side); };
    return {whole(size.x), whole(size.y)};
}

/// Stretches an area of `size` over a box of the window.
DrawState window_state(Vec2 window_size, Rect box, Vec2 size) {
    const TexelBox viewport{to_int(box.left), to_int(window_size.y - box.bottom), to_int(box.width()),
                            to_int(box.height())};
    return {nullptr, viewport, Rect::at({}, size)};
}

DrawState window_state(Vec2 window_size) {
    return window_state(window_size, Rect::at({}, window_size), window_size);
}

/// Rows of the window turned over a band at a time, so that no second copy of it is held.
constexpr int band_rows = 64;

/// Rows read from the window's stand-in, top row first and opaque.
Bitmap shown_as_window(Bitmap bitmap) {
    for (size_t alpha = 3; alpha < bitmap.texels.size(); alpha += 4) bitmap.texels[alpha] = 255;
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.at(0, top), bitmap.at(0, top + 1), bitmap.at(0, bottom));
    }
    return bitmap;
}

/// Turns the window's stand-in upright where it lies, a band of rows from each end at a time.
void turn_over(Painter& painter, const std::shared_ptr<Texture>& texture) {
    for (int top = 0, bottom = texture->height; top < bottom;) {
        const int rows = clamp((bottom - top) / 2, 1, band_rows);
        const TexelBox upper{0, top, texture->width, rows};
        const TexelBox lower{0, bottom - rows, texture->width, rows};
        const Bitmap upper_rows = shown_as_window(painter.read(texture, upper));
        const Bitmap lower_rows = shown_as_window(painter.read(texture, lower));
        painter.backend().write(*texture, upper, lower_rows.texels.data());
        painter.backend().write(*texture, lower, upper_rows.texels.data());
        top += rows;
        bottom -= rows;
    }
}

}  // namespace

Graphics::Graphics(bool use_gl, Vec2 window_size)
    : painter_(std::make_unique<Painter>(use_gl ? make_gl_backend() : std::make_unique<Backend>())),
      images_(std::make_unique<ImageStore>()),
      typesetter_(std::make_unique<Typesetter>()) {
    set_window_size(window_size);
    set_port_size(window_size);
}

Graphics::~Graphics() = default;

void Graphics::set_window_size(Vec2 pixels) {
    window_size_ = whole_pixels(pixels, 0);
    painter_->set_window_size(window_size_);
}

void Graphics::set_port_size(Vec2 pixels) {
    port_size_ = whole_pixels(pixels, 1);
}

Rect Graphics::port() const {
    const Vec2 margin = (window_size_ - port_size_) / 2;
    return Rect::at({std::floor(margin.x), std::floor(margin.y)}, port_size_);
}

void Graphics::begin_room_pass(Rect view, Color background) {
    if (frame_.size() != port_size_) frame_ = Surface(port_size_, 1);
    painter_->begin_kept(frame_, view);
    draw_clear(background);
}

void Graphics::begin_window_pass() {
    painter_->end_kept();
    painter_->state() = window_state(window_size_);
    // Where the frame covers the window, copying it sets every pixel anyway.
    if (!shows_frame_ || port() != Rect::at({}, window_size_)) draw_clear(colors::black);
    if (!shows_frame_) return;
    const WithBlend copying(blends::off);
    draw_surface_stretched(frame_, port());
}

void Graphics::begin_interface_pass(Vec2 size) {
    painter_->state() = window_state(window_size_, port(), size);
}

void Graphics::begin_prompt_pass() {
    if (!std::exchange(is_prompting_, true)) painter_->save_state();
    painter_->state() = window_state(window_size_);
    painter_->repeat_picture();
}

void Graphics::end_frame() {
    if (std::exchange(is_prompting_, false)) {
        painter_->finish_overlay();
        painter_->restore_state();
    } else {
        painter_->end_kept();
        painter_->finish_picture();
        painter_->state() = {};
    }
    typesetter_->forget_unused();
}

std::vector<TexelBox> Graphics::show() {
    return painter_->show();
}

void Graphics::set_window_keeps_picture(bool keeps) {
    painter_->set_window_keeps_picture(keeps);
}

void Graphics::forget_shown() {
    painter_->forget_shown();
}

void Graphics::prepare_to_shrink_frame() {
    if (frame_) painter_->backend().prepare_to_shrink(*frame_.texture());
}

void Graphics::begin_room() {
    painter_->begin_room();
}

void Graphics::set_redraws_all(bool redraws_all) {
    painter_->set_redraws_all(redraws_all);
}

Bitmap Graphics::read_window(Rect part) {
    const Surface stand_in = window_stand_in();
    const Rect upturned{part.left, window_size_.y - part.bottom, part.right, window_size_.y - part.top};
    return shown_as_window(painter_->read(stand_in.texture(), texels_of(*stand_in.texture(), upturned)));
}

Image Graphics::window_image(Rect part) {
    if (part != Rect::at({}, window_size_)) return Image::from_bitmap(read_window(part));
    Surface stand_in = window_stand_in();
    const std::shared_ptr<Texture>& texture = stand_in.texture();
    // With no pixels there is nothing to turn over, and it counts as opaque all the same.
    if (painter_->backend().has_pixels()) turn_over(*painter_, texture);
    texture->ink = texture->area();
    return images_->add_surface(texture, {});
}

/// Bottom row first, as the window's are.
Surface Graphics::window_stand_in() {
    Surface stand_in(window_size_, 1);
    painter_->copy_window(*stand_in.texture());
    // A window shows its colours as they are, whatever blending has left in its alpha.
    stand_in.texture()->is_opaque = true;
    return stand_in;
}

int Graphics::image_count() const {
    return images_->count();
}
