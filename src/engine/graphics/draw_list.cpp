#include "engine/graphics/draw_list.hpp"

#include <algorithm>
#include <array>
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

/// Takes a view's units to texels of the target in GL's terms: a surface's rows count from its top, the window's from
/// its bottom.
struct TexelMap {
    explicit TexelMap(const DrawState& state)
        : scale(vec2(state.viewport.width, state.viewport.height) / state.view.size()),
          view_corner(state.view.corner()),
          shift(vec2(state.viewport.x, state.viewport.y)),
          rows_upwards(!state.target) {
        if (rows_upwards) shift.y += state.viewport.height;
    }

    Vec2 operator()(Vec2 units) const {
        const Vec2 texel = (units - view_corner) * scale;
        return shift + Vec2{texel.x, rows_upwards ? -texel.y : texel.y};
    }

    Vec2 scale;
    Vec2 view_corner;
    Vec2 shift;
    bool rows_upwards;
};

/// Every texel whose centre could fall in a box of texels, with `spare` texels to spare for rounding.
TexelBox texels_around(double left, double top, double right, double bottom, int spare) {
    return box_between(to_int(std::floor(left)) - spare, to_int(std::floor(top)) - spare,
                       to_int(std::ceil(right)) + spare, to_int(std::ceil(bottom)) + spare);
}

template <class Points>
TexelBox texels_around(const Points& points, int spare) {
    double left = points.front().x, right = left, top = points.front().y, bottom = top;
    for (const Vec2& point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    return texels_around(left, top, right, bottom, spare);
}

/// Every texel whose centre a triangle could cover, with a texel to spare for rounding.
TexelBox bounds_of(const Batch& batch, TexelBox whole) {
    if (batch.clear_color || batch.vertices.empty()) return whole;
    const TexelMap texel(batch.state);
    std::vector<Vec2> corners;
    corners.reserve(batch.vertices.size());
    for (const Vertex& vertex : batch.vertices) corners.push_back(texel(vec2(vertex.x, vertex.y)));
    return common_part(texels_around(corners, 1), whole);
}

/// Where a triangle that draws its picture with `filter` shows a change to `changed` texels of it.
TexelBox showing_in(std::span<const Vertex, 3> triangle, const TexelMap& texel, const Texture& picture, Filter filter,
                    TexelBox changed) {
    const Vec2 picture_size = vec2(picture.stored_width(), picture.stored_height());
    std::array<Vec2, 3> at;
    std::array<Vec2, 3> from;
    for (size_t i = 0; i < 3; ++i) {
        at[i] = texel(vec2(triangle[i].x, triangle[i].y));
        from[i] = vec2(triangle[i].u, triangle[i].v) * picture_size;
    }
    const TexelBox reach = texels_around(at, 1);
    const Vec2 across = from[1] - from[0];
    const Vec2 down = from[2] - from[0];
    const double determinant = across.x * down.y - across.y * down.x;
    if (std::abs(determinant) < 1e-9) return reach;
    // The picture's texels, carried to the target's as the triangle carries them.
    const auto carried = [&](Vec2 point) {
        const Vec2 offset = point - from[0];
        const double a = (offset.x * down.y - offset.y * down.x) / determinant;
        const double b = (across.x * offset.y - across.y * offset.x) / determinant;
        return at[0] + (at[1] - at[0]) * a + (at[2] - at[0]) * b;
    };
    // Linear filtering reaches a texel further.
    const double grown = filter == Filter::nearest ? 0 : 1;
    const double left = changed.x - grown, top = changed.y - grown;
    const double right = right_of(changed) + grown, bottom = bottom_of(changed) + grown;
    const std::array<Vec2, 4> corners{carried({left, top}), carried({right, top}), carried({left, bottom}),
                                      carried({right, bottom})};
    return common_part(texels_around(corners, 1), reach);
}

bool is_same_effect(const std::shared_ptr<const Effect>& a, const std::shared_ptr<const Effect>& b) {
    if (!a || !b) return a == b;
    return a->shader == b->shader && a->uniforms == b->uniforms && a->reach == b->reach &&
           a->samples_at_uv == b->samples_at_uv;
}

/// Shaders are made anew for each scope that asks for them, so they are compared by what they do.
bool is_same_state(const DrawState& a, const DrawState& b) {
    return a.target == b.target && a.viewport == b.viewport && a.view == b.view && a.blend == b.blend &&
           a.channels == b.channels && is_same_effect(a.effect, b.effect);
}

/// Where a picture was drawn into between two draws of it, if it knows.
std::optional<std::vector<TexelBox>> picture_changes(const DrawList::Draw& earlier, const DrawList::Draw& later) {
    if (earlier.texture_version == later.texture_version) return std::vector<TexelBox>{};
    const Texture* picture = later.batch.texture.get();
    if (!picture || earlier.batch.texture.get() != picture || later.texture_version != picture->version) {
        return std::nullopt;
    }
    return picture->changes_since(earlier.texture_version);
}

/// Draws of a picture that was drawn into since count as the same, where it is known where that happened: the
/// caller adds where they show it.
bool is_same_draw(const DrawList::Draw& a, const DrawList::Draw& b) {
    const Batch& one = a.batch;
    const Batch& other = b.batch;
    return one.texture == other.texture && one.filter == other.filter && one.clear_color == other.clear_color &&
           is_same_state(one.state, other.state) && one.vertices.size() == other.vertices.size() &&
           (one.vertices.empty() ||
            std::memcmp(one.vertices.data(), other.vertices.data(), one.vertices.size() * sizeof(Vertex)) == 0) &&
           picture_changes(a, b);
}

/// Where a draw shows a change to some texels of its picture.
void add_showing(const DrawList::Draw& draw, std::span<const TexelBox> texels, std::vector<TexelBox>& boxes) {
    const Batch& batch = draw.batch;
    if (texels.empty()) return;
    // A shader or a mipmap may take any texel anywhere in its shape.
    if ((batch.state.effect && !batch.state.effect->samples_at_uv) || batch.filter > Filter::linear) {
        return boxes.push_back(draw.bounds);
    }
    const TexelMap texel(batch.state);
    for (size_t first = 0; first + 3 <= batch.vertices.size(); first += 3) {
        const std::span<const Vertex, 3> triangle(batch.vertices.data() + first, 3);
        for (const TexelBox& changed : texels) {
            const TexelBox box = showing_in(triangle, texel, *batch.texture, batch.filter, changed);
            if (!is_empty(common_part(box, draw.bounds))) boxes.push_back(common_part(box, draw.bounds));
        }
    }
}

/// Where a draw hides whatever lies under it, in texels of its target: a picture from a file, opaque there, drawn
/// over it in one upright quad. Empty where it hides nothing.
TexelBox hidden_by(const DrawList::Draw& draw) {
    const Batch& batch = draw.batch;
    const Texture* picture = batch.texture.get();
    const std::vector<Vertex>& v = batch.vertices;
    if (!picture || picture->png.empty() || !picture->opaque_part || draw.texture_version != picture->version ||
        batch.state.effect || batch.state.channels != Channels::all || batch.filter > Filter::linear ||
        !(batch.state.blend == blends::normal || batch.state.blend == blends::off) || v.size() != 6) {
        return {};
    }
    if (std::ranges::any_of(v, [](const Vertex& vertex) { return vertex.color[3] != 255; })) return {};
    // The quad's corners: top left, top right, bottom left and bottom right, as a strip of two triangles.
    const Vertex& first = v[0];
    const Vertex& last = v[5];
    const auto is_same = [](const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; };
    const bool is_upright = is_same(v[3], v[1]) && is_same(v[4], v[2]) && v[1].y == first.y && v[1].v == first.v &&
                            v[2].x == first.x && v[2].u == first.u && v[1].x == last.x && v[1].u == last.u &&
                            v[2].y == last.y && v[2].v == last.v;
    if (!is_upright || first.u == last.u || first.v == last.v) return {};

    // A filter, and unpacking the picture more coarsely, each reach a few texels into the opaque part.
    const Vec2 size = picture->size();
    const Rect opaque = picture->opaque_part->grown(both(-3 / picture->stored_density()));
    const auto u_of = [&](double x) {
        return std::clamp(x / size.x, std::min(first.u, last.u) * 1.0, std::max(first.u, last.u) * 1.0);
    };
    const auto v_of = [&](double y) {
        return std::clamp(y / size.y, std::min(first.v, last.v) * 1.0, std::max(first.v, last.v) * 1.0);
    };
    const auto at = [&](double u, double w) {
        return Vec2{first.x + (u - first.u) * (last.x - first.x) / (last.u - first.u),
                    first.y + (w - first.v) * (last.y - first.y) / (last.v - first.v)};
    };
    const TexelMap texel(batch.state);
    const Vec2 one = texel(at(u_of(opaque.left), v_of(opaque.top)));
    const Vec2 other = texel(at(u_of(opaque.right), v_of(opaque.bottom)));
    // Only texels that lie wholly inside.
    TexelBox hidden =
        box_between(to_int(std::ceil(std::min(one.x, other.x))), to_int(std::ceil(std::min(one.y, other.y))),
                    to_int(std::floor(std::max(one.x, other.x))), to_int(std::floor(std::max(one.y, other.y))));
    hidden = common_part(hidden, draw.bounds);
    if (batch.scissor) hidden = common_part(hidden, *batch.scissor);
    return is_empty(hidden) ? TexelBox{} : hidden;
}

/// What is left of a box with a part hidden: up to four boxes around that part.
std::vector<TexelBox> left_visible(const TexelBox& box, const TexelBox& hidden) {
    const TexelBox both = common_part(box, hidden);
    if (is_empty(both)) return {box};
    const std::array pieces{box_between(box.x, box.y, right_of(box), both.y),
                            box_between(box.x, bottom_of(both), right_of(box), bottom_of(box)),
                            box_between(box.x, both.y, both.x, bottom_of(both)),
                            box_between(right_of(both), both.y, right_of(box), bottom_of(both))};
    std::vector<TexelBox> left;
    std::ranges::copy_if(pieces, std::back_inserter(left), [](const TexelBox& piece) { return !is_empty(piece); });
    return left;
}

/// A part of the target that may come out otherwise, and the first of the fresh draws that come after what changed
/// there.
struct Change {
    TexelBox box;
    size_t later_from = 0;
};

/// A draw that stays the same, and where it hides all that was drawn before it.
struct Cover {
    size_t index = 0;
    TexelBox hidden;
};

/// Cuts out of each change what a later cover hides, where that leaves no more than so many pieces of it, and each
/// piece beyond the first saves a good part of it: more boxes cost more batches.
void hide(std::vector<Change>& changes, std::span<const Cover> covers, size_t most_pieces) {
    const auto is_worth_it = [&](const TexelBox& box, const std::vector<TexelBox>& pieces) {
        if (pieces.size() <= 1) return true;
        std::int64_t left = 0;
        for (const TexelBox& piece : pieces) left += area_of(piece);
        return pieces.size() <= most_pieces &&
               4 * (area_of(box) - left) >= area_of(box) * static_cast<std::int64_t>(pieces.size() - 1);
    };
    for (const Cover& cover : covers) {
        std::vector<Change> left;
        for (const Change& change : changes) {
            const std::vector<TexelBox> pieces =
                change.later_from <= cover.index ? left_visible(change.box, cover.hidden) : std::vector{change.box};
            if (!is_worth_it(change.box, pieces)) {
                left.push_back(change);
                continue;
            }
            for (const TexelBox& piece : pieces) left.push_back({piece, change.later_from});
        }
        changes = std::move(left);
    }
}

/// A box joined of several is hidden only by what comes after all of them.
void join_near(std::vector<Change>& changes) {
    for (bool joined_any = true; joined_any;) {
        joined_any = false;
        for (size_t i = 0; i < changes.size() && !joined_any; ++i) {
            for (size_t j = i + 1; j < changes.size() && !joined_any; ++j) {
                if (!is_near(changes[i].box, changes[j].box)) continue;
                changes[i] = {joined(changes[i].box, changes[j].box),
                              std::max(changes[i].later_from, changes[j].later_from)};
                changes.erase(changes.begin() + static_cast<std::ptrdiff_t>(j));
                joined_any = true;
            }
        }
    }
}

bool can_run_together(const Batch& batch, const Batch& next) {
    return !batch.clear_color && !next.clear_color && batch.state == next.state && batch.texture == next.texture &&
           batch.filter == next.filter;
}

}  // namespace

TexelBox reach_of(const Batch& batch, TexelBox whole) {
    const TexelBox bounds = bounds_of(batch, whole);
    return batch.scissor ? common_part(bounds, *batch.scissor) : bounds;
}

void DrawList::add(Batch batch, TexelBox whole) {
    const std::uint64_t version = batch.texture ? batch.texture->version : 0;
    const TexelBox bounds = reach_of(batch, whole);
    draws_.push_back({std::move(batch), version, bounds});
    whole_ = whole;
}

void DrawList::add_all(const DrawList& list) {
    std::ranges::copy(list.draws_, std::back_inserter(draws_));
    if (!list.empty()) whole_ = list.whole_;
}

std::vector<TexelBox> DrawList::changes_to(const DrawList& next) const {
    const std::vector<Draw>& old = draws_;
    const std::vector<Draw>& fresh = next.draws_;
    if (fresh.empty()) return {};
    const TexelBox whole = next.whole_;
    if (old.empty() || old.front().batch.state.target != fresh.front().batch.state.target || whole_ != whole) {
        return {whole};
    }

    std::vector<Change> changes;
    const auto add = [&](TexelBox box, size_t later) {
        box = common_part(box, whole);
        if (!is_empty(box)) changes.push_back({box, later});
    };
    // A draw that stays, of a picture drawn into since, shows where the picture changed.
    const auto pair_up = [&](const Draw& before, const Draw& after, size_t index) {
        if (before.texture_version == after.texture_version) return;
        std::vector<TexelBox> showing;
        add_showing(after, *picture_changes(before, after), showing);
        for (const TexelBox& box : showing) add(box, index + 1);
    };
    // What stays the same at either end is drawn in the same order, whatever changed between.
    const size_t shorter = std::min(old.size(), fresh.size());
    size_t same_first = 0;
    for (; same_first < shorter && is_same_draw(old[same_first], fresh[same_first]); ++same_first) {
        pair_up(old[same_first], fresh[same_first], same_first);
    }
    size_t same_last = 0;
    for (; same_last < shorter - same_first &&
           is_same_draw(old[old.size() - 1 - same_last], fresh[fresh.size() - 1 - same_last]);
         ++same_last) {
        pair_up(old[old.size() - 1 - same_last], fresh[fresh.size() - 1 - same_last], fresh.size() - 1 - same_last);
    }

    const size_t old_end = old.size() - same_last;
    const size_t fresh_end = fresh.size() - same_last;
    // Between them each draw is paired with an equal one in order where one lies near, as when a thing comes, goes
    // or moves without changing how many draws it takes. Whatever is left unpaired changes its place.
    const auto distance_to_equal = [&](const Draw& draw, const std::vector<Draw>& list, size_t from, size_t end) {
        for (size_t i = from; i < std::min(end, from + most_skipped); ++i) {
            if (is_same_draw(draw, list[i])) return i - from;
        }
        return most_skipped;
    };
    for (size_t i = same_first, j = same_first; i < old_end || j < fresh_end;) {
        if (i < old_end && j < fresh_end && is_same_draw(old[i], fresh[j])) {
            pair_up(old[i++], fresh[j], j);
            ++j;
            continue;
        }
        const size_t fresh_skip = i < old_end ? distance_to_equal(old[i], fresh, j, fresh_end) : most_skipped;
        const size_t old_skip = j < fresh_end ? distance_to_equal(fresh[j], old, i, old_end) : most_skipped;
        if (fresh_skip < most_skipped && fresh_skip <= old_skip) {
            for (; !is_same_draw(old[i], fresh[j]); ++j) add(fresh[j].bounds, j + 1);
        } else if (old_skip < most_skipped) {
            for (; !is_same_draw(old[i], fresh[j]); ++i) add(old[i].bounds, j);
        } else {
            if (i < old_end) add(old[i++].bounds, j);
            if (j < fresh_end) {
                add(fresh[j].bounds, j + 1);
                ++j;
            }
        }
    }
    // Draws that stay the same at either end, and hide what lies under them, hide any change made before them. Cut
    // into pieces, a box would be joined again to those beside it, so it is cut so only once joined.
    std::vector<Cover> covers;
    const auto add_cover = [&](size_t index, const Draw& before) {
        const TexelBox hidden =
            before.texture_version == fresh[index].texture_version ? hidden_by(fresh[index]) : TexelBox{};
        if (!is_empty(hidden)) covers.push_back({index, hidden});
    };
    for (size_t index = 0; index < same_first; ++index) add_cover(index, old[index]);
    for (size_t back = same_last; back > 0; --back) add_cover(fresh.size() - back, old[old.size() - back]);
    hide(changes, covers, 1);
    join_near(changes);
    hide(changes, covers, 4);

    std::vector<TexelBox> boxes;
    for (const Change& change : changes) boxes.push_back(change.box);
    return next.tidied(std::move(boxes));
}

std::vector<TexelBox> DrawList::tidied(std::vector<TexelBox> boxes) const {
    if (boxes.size() > most_boxes) {
        TexelBox all = boxes.front();
        for (const TexelBox& box : boxes) all = joined(all, box);
        boxes = {all};
    }
    std::int64_t area = 0;
    for (const TexelBox& box : boxes) area += area_of(box);
    if (2 * area > area_of(whole_)) boxes = {whole_};
    return boxes;
}

std::vector<Batch> DrawList::batches_within(TexelBox box, size_t from) const {
    const std::span<const Draw> drawn = std::span(draws_).subspan(std::min(from, draws_.size()));
    // A draw wholly hidden in the box by a later one need not be drawn.
    std::vector<TexelBox> hidden_after(drawn.size() + 1);
    for (size_t i = drawn.size(); i > 0; --i) {
        const TexelBox hidden = common_part(hidden_by(drawn[i - 1]), box);
        const bool is_larger = !is_empty(hidden) && area_of(hidden) > area_of(hidden_after[i]);
        hidden_after[i - 1] = is_larger ? hidden : hidden_after[i];
    }
    std::vector<Batch> batches;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Draw& draw = drawn[i];
        const TexelBox reached = common_part(draw.bounds, box);
        if (is_empty(reached) || hidden_after[i + 1].contains(reached)) continue;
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
    return std::ranges::equal(draws_, other.draws_, [](const Draw& a, const Draw& b) {
        return a.texture_version == b.texture_version && is_same_draw(a, b);
    });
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
    list.whole_ = whole_;
    return list;
}
