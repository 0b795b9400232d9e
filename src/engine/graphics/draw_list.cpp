#include "engine/graphics/draw_list.hpp"

#include <algorithm>
#include <cstring>
#include <span>

namespace {

/// More boxes than this cost more in walking the list than they save in pixels.
constexpr size_t most_boxes = 12;
/// How far ahead a changed list is searched for a draw that is still there.
constexpr size_t most_skipped = 16;
/// Boxes this close are drawn as one.
constexpr int merging_gap = 8;

static_assert(sizeof(Vertex) == 5 * 4, "vertices are compared byte for byte");

int right_of(const TexelBox& box) {
    return box.x + box.width;
}
int bottom_of(const TexelBox& box) {
    return box.y + box.height;
}
std::int64_t area_of(const TexelBox& box) {
    return std::int64_t{box.width} * box.height;
}
bool is_empty(const TexelBox& box) {
    return box.width <= 0 || box.height <= 0;
}

TexelBox box_between(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

TexelBox common_part(const TexelBox& a, const TexelBox& b) {
    return box_between(std::max(a.x, b.x), std::max(a.y, b.y), std::min(right_of(a), right_of(b)),
                       std::min(bottom_of(a), bottom_of(b)));
}

TexelBox joined(const TexelBox& a, const TexelBox& b) {
    return box_between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(right_of(a), right_of(b)),
                       std::max(bottom_of(a), bottom_of(b)));
}

bool is_near(const TexelBox& a, const TexelBox& b) {
    return a.x <= right_of(b) + merging_gap && b.x <= right_of(a) + merging_gap && a.y <= bottom_of(b) + merging_gap &&
           b.y <= bottom_of(a) + merging_gap;
}

TexelBox whole_of(const Texture& target) {
    return {0, 0, target.width, target.height};
}

/// Every texel whose centre a triangle could cover, with a texel to spare for rounding.
TexelBox bounds_of(const Batch& batch) {
    if (!batch.state.target) return {};
    const Texture& target = *batch.state.target;
    if (batch.clear_color || batch.vertices.empty()) return whole_of(target);
    const DrawState& state = batch.state;
    const Vec2 scale = vec2(state.viewport.width, state.viewport.height) / state.view.size();
    double left = batch.vertices.front().x, right = left, top = batch.vertices.front().y, bottom = top;
    for (const Vertex& vertex : batch.vertices) {
        left = std::min<double>(left, vertex.x);
        right = std::max<double>(right, vertex.x);
        top = std::min<double>(top, vertex.y);
        bottom = std::max<double>(bottom, vertex.y);
    }
    const auto texel = [&](double units, double from, double scale_by, int shift) {
        return (units - from) * scale_by + shift;
    };
    const TexelBox box = box_between(to_int(std::floor(texel(left, state.view.left, scale.x, state.viewport.x))) - 1,
                                     to_int(std::floor(texel(top, state.view.top, scale.y, state.viewport.y))) - 1,
                                     to_int(std::ceil(texel(right, state.view.left, scale.x, state.viewport.x))) + 1,
                                     to_int(std::ceil(texel(bottom, state.view.top, scale.y, state.viewport.y))) + 1);
    return common_part(box, whole_of(target));
}

bool is_same_effect(const std::shared_ptr<const Effect>& a, const std::shared_ptr<const Effect>& b) {
    if (!a || !b) return a == b;
    return a->shader == b->shader && a->uniforms == b->uniforms && a->reach == b->reach;
}

/// Shaders are made anew for each scope that asks for them, so they are compared by what they do.
bool is_same_state(const DrawState& a, const DrawState& b) {
    return a.target == b.target && a.viewport == b.viewport && a.view == b.view && a.blend == b.blend &&
           a.channels == b.channels && is_same_effect(a.effect, b.effect);
}

bool is_same_draw(const DrawList::Draw& a, const DrawList::Draw& b) {
    const Batch& one = a.batch;
    const Batch& other = b.batch;
    return one.texture == other.texture && a.texture_version == b.texture_version && one.filter == other.filter &&
           one.clear_color == other.clear_color && is_same_state(one.state, other.state) &&
           one.vertices.size() == other.vertices.size() &&
           (one.vertices.empty() ||
            std::memcmp(one.vertices.data(), other.vertices.data(), one.vertices.size() * sizeof(Vertex)) == 0);
}

bool can_run_together(const Batch& batch, const Batch& next) {
    return !batch.clear_color && !next.clear_color && batch.state == next.state && batch.texture == next.texture &&
           batch.filter == next.filter;
}

/// Near boxes merged, and none outside the target.
std::vector<TexelBox> tidied(std::vector<TexelBox> boxes, TexelBox whole) {
    for (TexelBox& box : boxes) box = common_part(box, whole);
    std::erase_if(boxes, is_empty);
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                if (!is_near(boxes[i], boxes[j])) continue;
                boxes[i] = joined(boxes[i], boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
    if (boxes.size() > most_boxes) {
        TexelBox all = boxes.front();
        for (const TexelBox& box : boxes) all = joined(all, box);
        boxes = {all};
    }
    std::int64_t area = 0;
    for (const TexelBox& box : boxes) area += area_of(box);
    if (2 * area > area_of(whole)) boxes = {whole};
    return boxes;
}

}  // namespace

void DrawList::add(Batch batch) {
    const std::uint64_t version = batch.texture ? batch.texture->version : 0;
    const TexelBox bounds = bounds_of(batch);
    draws_.push_back({std::move(batch), version, bounds});
}

std::vector<TexelBox> DrawList::changes_to(const DrawList& next) const {
    const std::vector<Draw>& old = draws_;
    const std::vector<Draw>& fresh = next.draws_;
    if (fresh.empty()) return {};
    const TexelBox whole = whole_of(*fresh.front().batch.state.target);
    if (old.empty() || old.front().batch.state.target != fresh.front().batch.state.target) return {whole};

    // What stays the same at either end is drawn in the same order, whatever changed between.
    const size_t shorter = std::min(old.size(), fresh.size());
    size_t same_first = 0;
    while (same_first < shorter && is_same_draw(old[same_first], fresh[same_first])) ++same_first;
    size_t same_last = 0;
    while (same_last < shorter - same_first &&
           is_same_draw(old[old.size() - 1 - same_last], fresh[fresh.size() - 1 - same_last])) {
        ++same_last;
    }

    std::vector<TexelBox> boxes;
    const size_t old_end = old.size() - same_last;
    const size_t fresh_end = fresh.size() - same_last;
    // Between them each draw is paired with an equal one in order where one lies near, as when a thing comes, goes
    // or moves without changing how many draws it takes. Whatever is left unpaired changes its place.
    const auto distance_to_equal = [](const Draw& draw, const std::vector<Draw>& list, size_t from, size_t end) {
        for (size_t i = from; i < std::min(end, from + most_skipped); ++i) {
            if (is_same_draw(draw, list[i])) return i - from;
        }
        return most_skipped;
    };
    for (size_t i = same_first, j = same_first; i < old_end || j < fresh_end;) {
        if (i < old_end && j < fresh_end && is_same_draw(old[i], fresh[j])) {
            ++i, ++j;
            continue;
        }
        const size_t fresh_skip = i < old_end ? distance_to_equal(old[i], fresh, j, fresh_end) : most_skipped;
        const size_t old_skip = j < fresh_end ? distance_to_equal(fresh[j], old, i, old_end) : most_skipped;
        if (fresh_skip < most_skipped && fresh_skip <= old_skip) {
            for (; !is_same_draw(old[i], fresh[j]); ++j) boxes.push_back(fresh[j].bounds);
        } else if (old_skip < most_skipped) {
            for (; !is_same_draw(old[i], fresh[j]); ++i) boxes.push_back(old[i].bounds);
        } else {
            if (i < old_end) boxes.push_back(old[i++].bounds);
            if (j < fresh_end) boxes.push_back(fresh[j++].bounds);
        }
    }
    return tidied(std::move(boxes), whole);
}

std::vector<Batch> DrawList::batches_within(TexelBox box, size_t from) const {
    std::vector<Batch> batches;
    for (const Draw& draw : std::span(draws_).subspan(std::min(from, draws_.size()))) {
        if (is_empty(common_part(draw.bounds, box))) continue;
        if (!batches.empty() && can_run_together(batches.back(), draw.batch)) {
            std::ranges::copy(draw.batch.vertices, std::back_inserter(batches.back().vertices));
            continue;
        }
        batches.push_back(draw.batch);
        batches.back().scissor = box;
    }
    return batches;
}

bool DrawList::draws_as(const DrawList& other) const {
    return std::ranges::equal(draws_, other.draws_, is_same_draw);
}

bool DrawList::reads(const Texture* texture) const {
    return std::ranges::any_of(draws_, [&](const Draw& draw) { return draw.batch.texture.get() == texture; });
}

size_t DrawList::same_first_as(const DrawList& next) const {
    const auto same = [](const Draw& a, const Draw& b) { return is_same_draw(a, b); };
    const auto [mine, theirs] = std::ranges::mismatch(draws_, next.draws_, same);
    return static_cast<size_t>(mine - draws_.begin());
}

DrawList DrawList::first(size_t count) const {
    DrawList list;
    list.draws_.assign(draws_.begin(), draws_.begin() + static_cast<std::ptrdiff_t>(std::min(count, draws_.size())));
    return list;
}
