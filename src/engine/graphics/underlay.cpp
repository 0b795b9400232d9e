#include "engine/graphics/underlay.hpp"

#include <algorithm>

namespace {

/// A surface that changes in part for this many frames in a row is likely to go on so, as a curtain sways.
constexpr int partly_changed_before_kept = 2;
/// Fewer draws than this underneath are not worth a copy.
constexpr size_t fewest_draws_kept = 2;
/// What it holds changes for this many frames in a row: it would do better to hold fewer draws.
constexpr int most_outdated = 30;

TexelBox whole_of(const Texture& texture) {
    return {0, 0, texture.width, texture.height};
}

bool is_whole(const std::vector<TexelBox>& boxes, const Texture& target) {
    return boxes.size() == 1 && boxes.front() == whole_of(target);
}

}  // namespace

std::vector<Batch> Underlay::redrawing(const DrawList& held, const std::vector<TexelBox>& boxes, size_t unchanged,
                                       Backend& backend) {
    if (boxes.empty()) return {};
    const std::shared_ptr<Texture>& target = held.draws().front().batch.state.target;
    partly_changed_ = is_whole(boxes, *target) ? 0 : partly_changed_ + 1;

    std::vector<Batch> batches;
    if (!draws_.empty()) keep_up_with(held, batches);
    if (draws_.empty() && partly_changed_ >= partly_changed_before_kept && unchanged >= fewest_draws_kept &&
        held.draws().front().batch.clear_color) {
        take(held, unchanged, batches, backend);
    }
    const size_t from = draws_.draws().size();
    for (const TexelBox& box : boxes) {
        if (from > 0) batches.push_back(copy_within(target, box));
        std::ranges::move(held.batches_within(box, from), std::back_inserter(batches));
    }
    return batches;
}

/// Draws again where what it holds changed, unless that is most of it or happens in every frame.
void Underlay::keep_up_with(const DrawList& held, std::vector<Batch>& batches) {
    if (held.draws().size() < draws_.draws().size()) return forget();
    DrawList now = held.first(draws_.draws().size());
    const std::vector<TexelBox> changes = draws_.changes_to(now);
    outdated_ = changes.empty() ? 0 : outdated_ + 1;
    if (outdated_ > most_outdated || is_whole(changes, *held.draws().front().batch.state.target)) return forget();
    for (const TexelBox& box : changes) add_drawn_here(now.batches_within(box), batches);
    draws_ = std::move(now);
}

void Underlay::take(const DrawList& held, size_t count, std::vector<Batch>& batches, Backend& backend) {
    const Texture& target = *held.draws().front().batch.state.target;
    texture_ = std::make_shared<Texture>();
    texture_->width = target.width;
    texture_->height = target.height;
    backend.allocate(*texture_, nullptr, 0);
    draws_ = held.first(count);
    outdated_ = 0;
    add_drawn_here(draws_.batches_within(whole_of(target)), batches);
}

void Underlay::add_drawn_here(std::vector<Batch> drawn, std::vector<Batch>& batches) const {
    for (Batch& batch : drawn) {
        batch.state.target = texture_;
        batches.push_back(std::move(batch));
    }
}

/// Texel for texel, at the texels' centres.
Batch Underlay::copy_within(const std::shared_ptr<Texture>& target, TexelBox box) const {
    Batch copy{.state = {target, whole_of(*target), Rect::at({}, vec2(target->width, target->height)), blends::off},
               .texture = texture_,
               .filter = Filter::nearest,
               .scissor = box};
    const auto corner = [&](int x, int y) {
        return Vertex{static_cast<float>(x),
                      static_cast<float>(y),
                      static_cast<float>(x) / target->width,
                      static_cast<float>(y) / target->height,
                      {255, 255, 255, 255}};
    };
    const int right = box.x + box.width, bottom = box.y + box.height;
    copy.vertices = {corner(box.x, box.y), corner(right, box.y),  corner(box.x, bottom),
                     corner(right, box.y), corner(box.x, bottom), corner(right, bottom)};
    return copy;
}

/// Its texels go too: a surface changing wholly is often on its way to a new room, whose pictures need the memory.
void Underlay::forget() {
    texture_.reset();
    draws_.clear();
    outdated_ = 0;
}
