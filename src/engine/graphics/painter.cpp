#include "engine/graphics/painter.hpp"

#include <algorithm>
#include <utility>

#include "engine/graphics/texels.hpp"

namespace {

/// Up to this many texels to a pixel, plain filtering is sharper than a mipmap and does not yet shimmer.
constexpr double most_texels_unfiltered = 2.4;

/// Left to itself the driver takes the second mipmap from 2.8 texels to a pixel, and enlarges it to a blur.
Filter smooth_filter(double texels_per_pixel) {
    if (texels_per_pixel <= most_texels_unfiltered) return Filter::linear;
    return texels_per_pixel <= 2 * most_texels_unfiltered ? Filter::halved : Filter::mipmapped;
}

Rgba rgba(Color color, double alpha) {
    return {color.red, color.green, color.blue, static_cast<std::uint8_t>(clamp(alpha, 0, 1) * 255 + 0.5)};
}

Rect common_part(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

TexelBox whole_of(const Texture& target) {
    return {0, 0, target.width, target.height};
}

Rect box_around(std::span<const StripPoint> points) {
    Rect box = Rect::at(points.front().at, {});
    for (const StripPoint& point : points) box = joined(box, Rect::at(point.at, {}));
    return box;
}

Vec2 view_scale(const DrawState& state) {
    return vec2(state.viewport.width, state.viewport.height) / state.view.size();
}

/// Whether each texel falls on exactly one pixel, so that filtering would change nothing.
bool is_texel_for_pixel(const Texture& texture, const Transform& map, const DrawState& state) {
    const Vec2 scale = view_scale(state);
    const Vec2 corner = (map.origin - state.view.corner()) * scale;
    return map.x_axis.y == 0 && map.y_axis.x == 0 && nearly(map.x_axis.x * scale.x, texture.stored_density()) &&
           nearly(map.y_axis.y * scale.y, texture.stored_density()) && nearly(corner.x, std::round(corner.x)) &&
           nearly(corner.y, std::round(corner.y));
}

}  // namespace

void Painter::restore_state() {
    state_ = std::move(saved_states_.back());
    saved_states_.pop_back();
}

void Painter::aim_at(const Surface& surface, Rect view) {
    const auto& target = surface.texture();
    state_ = target ? DrawState{target, {0, 0, target->width, target->height}, view} : DrawState{};
}

bool Painter::can_draw() const {
    return backend_->has_pixels() && state_.viewport.width > 0 && state_.view.width() > 0 && state_.view.height() > 0;
}

bool Painter::is_in_view(Rect box) const {
    return can_draw() && state_.view.overlaps(box);
}

double Painter::pixels_per_unit(const Transform& map) const {
    const Vec2 scale = view_scale(state_);
    return std::max(distance({}, map.x_axis * scale), distance({}, map.y_axis * scale));
}

/// Whether what is transparent leaves the target as it was, and so need not be drawn.
bool Painter::ignores_transparent() const {
    const auto keeps = [](BlendFactor factor) {
        return factor == BlendFactor::one || factor == BlendFactor::inverse_source_alpha ||
               factor == BlendFactor::inverse_source_color;
    };
    return keeps(state_.blend.target_color) && keeps(state_.blend.target_alpha);
}

void Painter::draw_texture(const std::shared_ptr<Texture>& texture, Rect part, const Transform& map, Color tint,
                           double alpha) {
    const double reach = state_.effect ? state_.effect->reach : 0;
    if (!texture || !can_draw()) return;
    part = common_part(part, texture->area());
    if (!is_in_view(map(part.grown(both(reach))))) return;

    const double scale = pixels_per_unit(map);
    if (ignores_transparent() && (!state_.effect || reach > 0)) {
        if (!texture->ink) return;
        const double filter_width = std::max(1 / texture->density, 2 / scale);
        part = common_part(part, texture->ink->grown(both(filter_width)));
    }
    if (!(part.width() > 0 && part.height() > 0)) return;
    part = part.grown(both(reach));
    // The filter depends on how finely the picture is unpacked, which depends on how large it is drawn.
    texture->note_drawn_at(scale);
    cache_.request(texture, *backend_);

    Filter filter = smooth_filter(texture->stored_density() / scale);
    if (!state_.effect && is_texel_for_pixel(*texture, map, state_)) filter = Filter::nearest;

    const auto corner = [&](double x, double y) { return StripPoint{map(Vec2{x, y}), Vec2{x, y} / texture->size()}; };
    const StripPoint corners[] = {corner(part.left, part.top), corner(part.right, part.top),
                                  corner(part.left, part.bottom), corner(part.right, part.bottom)};
    add_strip(texture, filter, corners, rgba(tint, alpha));
}

void Painter::draw_strip(const std::shared_ptr<Texture>& texture, std::span<const StripPoint> points, Color tint,
                         double alpha) {
    if (points.size() < 3 || !can_draw()) return;
    // How large a strip's picture is drawn is not worth working out: it is kept as sharp as its file.
    if (texture) texture->note_drawn_at(texture->density);
    add_strip(texture, Filter::linear, points, rgba(tint, alpha));
}

void Painter::draw_fading_strip(std::span<const StripPoint> points, Color color, double alpha) {
    if (!fade_) {
        Bitmap ramp = blank_bitmap(256, 1, 1);
        for (int x = 0; x < ramp.width; ++x) std::ranges::copy(rgba(colors::white, x / 255.0), ramp.at(x, 0));
        fade_ = make_texture(std::move(ramp));
    }
    draw_strip(fade_, points, color, alpha);
}

void Painter::add_strip(const std::shared_ptr<Texture>& texture, Filter filter, std::span<const StripPoint> points,
                        Rgba color) {
    if (color[3] == 0 && !state_.effect && ignores_transparent()) return;
    if (texture && texture == state_.target) return;
    const Rect box = box_around(points);
    if (!state_.view.overlaps(box)) return;

    DrawState state = state_;
    const bool is_opaque = color[3] == 255 && !state.effect && (!texture || texture->is_opaque);
    if (is_opaque && state.blend == blends::normal) state.blend = blends::off;
    note_ink(box, state.blend == blends::normal || (state.blend == blends::off && is_opaque));

    if (pending_.state != state || pending_.texture != texture || pending_.filter != filter) {
        flush();
        pending_.state = std::move(state);
        pending_.texture = texture;
        pending_.filter = filter;
    }
    for (size_t first = 0; first + 3 <= points.size(); ++first) {
        for (const auto& [at, uv] : points.subspan(first, 3)) {
            pending_.vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                                         static_cast<float>(uv.y), color});
        }
    }
    // Held draws are compared one by one.
    if (is_keeping()) flush();
}

/// A surface knows where it was drawn on, so that showing a mostly empty layer is cheap.
void Painter::note_ink(Rect box, bool keeps_opaque) {
    Texture* target = state_.target.get();
    if (!target) return;
    const Vec2 scale = target->size() / state_.view.size();
    const Rect ink = Rect::at((box.corner() - state_.view.corner()) * scale, box.size() * scale);
    target->ink = joined(target->ink.value_or(ink), ink);
    target->is_opaque = target->is_opaque && keeps_opaque;
}

void Painter::clear(Color color, double alpha) {
    if (!can_draw()) return;
    const Rgba value = rgba(color, alpha);
    if (Texture* target = state_.target.get(); target && state_.channels != Channels::color) {
        target->ink = value[3] > 0 ? std::optional(target->area()) : std::nullopt;
        target->is_opaque = value[3] == 255;
    }
    flush();
    pending_.state = state_;
    pending_.clear_color = value;
    flush();
}

void Painter::flush() {
    if (pending_.vertices.empty() && !pending_.clear_color) return;
    Batch batch = std::exchange(pending_, {});
    if (keeping_ && batch.state.target == keeping_) return held_.add(std::move(batch), whole_of(*keeping_));
    if (batch.state.target) return send(batch);
    if (!holds_window()) send(batch);
    sent_to_window_.add(std::move(batch), window_);
}

void Painter::send(const Batch& batch, Texture* window_stand_in) {
    keep_safe_from(batch);
    cache_.make_ready(batch.texture, *backend_);
    backend_->draw(batch, window_stand_in);
    // So that a draw of the target can tell where it changed.
    Texture* target = batch.state.target.get();
    if (target) target->note_drawn(reach_of(batch, whole_of(*target)), frames_shown_);
}

void Painter::send_all(const DrawList& list, Texture* window_stand_in) {
    for (const DrawList::Draw& draw : list.draws()) send(draw.batch, window_stand_in);
}

/// Held draws must see their pictures as they were when they were asked for: before one of those is drawn into, or
/// the held surface is read, what is held is drawn.
void Painter::keep_safe_from(const Batch& batch) {
    Texture* target = batch.state.target.get();
    if (keeping_ && (batch.texture == keeping_ || (target && target != keeping_.get() && held_.reads(target)))) {
        draw_kept_in_full();
    }
    if (target && holds_window() && window_reads(target)) show_at_once();
}

bool Painter::window_reads(const Texture* texture) const {
    return sent_to_window_.reads(texture) || (!is_shown_ && (picture_.reads(texture) || overlay_.reads(texture)));
}

void Painter::begin_kept(const Surface& surface, Rect view) {
    aim_at(surface, view);
    if (redraws_all_ || !backend_->has_pixels()) return;
    keeping_ = surface.texture();
    held_.clear();
}

void Painter::end_kept() {
    flush();
    if (!keeping_) return;
    const std::vector<TexelBox> changes = kept_.changes_to(held_);
    keeping_ = nullptr;
    for (const Batch& batch : underlay_.redrawing(held_, changes, kept_.same_first_as(held_), *backend_)) send(batch);
    kept_ = std::exchange(held_, {});
}

/// The next frame is then drawn whole too.
void Painter::draw_kept_in_full() {
    const std::shared_ptr<Texture> target = std::exchange(keeping_, nullptr);
    for (const Batch& batch : held_.batches_within(whole_of(*target))) send(batch);
    held_.clear();
    kept_.clear();
}

/// Draws what the window has so far, and sends it the rest of the frame at once.
void Painter::show_at_once() {
    window_is_direct_ = true;
    if (is_overlaying_) send_all(picture_);
    send_all(sent_to_window_);
}

Bitmap Painter::read(const std::shared_ptr<Texture>& texture, TexelBox box) {
    flush();
    if (texture == keeping_) draw_kept_in_full();
    if (!texture->png.empty() && backend_->has_pixels()) return texels_in_file(*texture, box);
    cache_.make_ready(texture, *backend_);
    Bitmap bitmap = blank_bitmap(box.width, box.height, texture->density);
    backend_->read(*texture, box, bitmap.texels.data());
    if (backend_->has_pixels() && !texture->is_opaque) straighten_alpha(bitmap);
    // With no pixels all counts as opaque, so that a picture that is saved and loaded can still be touched.
    if (!backend_->has_pixels()) std::ranges::fill(bitmap.texels, 255);
    return bitmap;
}

void Painter::finish_picture() {
    flush();
    picture_ = std::exchange(sent_to_window_, {});
    overlay_.clear();
    is_overlaying_ = false;
    is_shown_ = false;
    cache_.end_frame(*backend_);
}

void Painter::repeat_picture() {
    is_overlaying_ = true;
    if (holds_window()) return sent_to_window_.clear();
    clear(colors::black, 1);
    sent_to_window_.clear();
    send_all(picture_);
}

void Painter::finish_overlay() {
    flush();
    overlay_ = std::exchange(sent_to_window_, {});
    is_overlaying_ = false;
    is_shown_ = false;
}

void Painter::copy_window(Texture& stand_in) {
    flush();
    send_all(picture_, &stand_in);
    send_all(overlay_, &stand_in);
}

std::vector<TexelBox> Painter::show() {
    flush();
    DrawList picture = picture_;
    picture.add_all(overlay_);
    const std::vector<TexelBox> changes = holds_window() ? draw_window(picture) : std::vector{window_};
    shown_ = std::move(picture);
    must_show_ = false;
    window_is_direct_ = false;
    is_shown_ = true;
    ++frames_shown_;
    return changes;
}

/// Where the window does not show `picture` yet, drawn.
std::vector<TexelBox> Painter::draw_window(const DrawList& picture) {
    if (must_show_ || !window_keeps_picture_) {
        if (!must_show_ && picture.draws_as(shown_)) return {};
        send_all(picture);
        return {window_};
    }
    std::vector<TexelBox> changes = shown_.changes_to(picture);
    for (const TexelBox& box : changes) {
        for (const Batch& batch : picture.batches_within(box)) send(batch);
    }
    return changes;
}
