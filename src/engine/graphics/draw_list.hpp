#pragma once

#include <vector>

#include "engine/graphics/backend/backend.hpp"

/// Every texel of its target that a batch can change, in GL's terms, where `whole` is all of that target.
TexelBox reach_of(const Batch& batch, TexelBox whole);

/// The draws that made one frame of a surface, in order, kept so that the next frame need only be drawn again where
/// the two differ.
class DrawList {
public:
    /// One draw, as it would be sent alone. `bounds` holds every texel that it can change.
    struct Draw {
        Batch batch;
        std::uint64_t texture_version = 0;
        TexelBox bounds;
    };

    const std::vector<Draw>& draws() const { return draws_; }
    bool empty() const { return draws_.empty(); }
    /// `batch` holds one draw only, or for the window a batch of them; its target is the list's, and `whole` all of
    /// that target, in GL's terms.
    void add(Batch batch, TexelBox whole);
    void add_all(const DrawList& list);
    void clear() { draws_.clear(); }

    /// Where `next` may come out otherwise than this list: outside these boxes every texel is made by the same
    /// draws in the same order, of pictures that are the same there. Few boxes, perhaps overlapping; one the size of
    /// the target when most has changed.
    std::vector<TexelBox> changes_to(const DrawList& next) const;
    /// How many draws `next` begins with that are the same as this list's first.
    size_t same_first_as(const DrawList& next) const;
    /// Whether the two would draw the same. Pictures count as the same only while they are not drawn into.
    bool draws_as(const DrawList& other) const;
    /// Whether any draw reads `texture`.
    bool reads(const Texture* texture) const;

    /// The draws that reach into `box`, in order and cut to it, run together into as few batches as they can be. Only
    /// those from the one numbered `from`.
    std::vector<Batch> batches_within(TexelBox box, size_t from = 0) const;
    /// Its first `count` draws.
    DrawList first(size_t count) const;

private:
    std::vector<TexelBox> tidied(std::vector<TexelBox> boxes) const;

    std::vector<Draw> draws_;
    TexelBox whole_;
};
