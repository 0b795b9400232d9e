#pragma once

#include <span>
#include <vector>

#include "engine/graphics/backend/backend.hpp"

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
    /// draws in the same order. Few boxes, perhaps overlapping; one the size of the target when most has changed.
    /// Draws of `redrawn` count as the same however it was drawn into since; where it changed is the caller's to add.
    std::vector<TexelBox> changes_to(const DrawList& next, const Texture* redrawn = nullptr) const;
    /// Where draws of `texture` can show a change to these of its texels, in the list's target.
    std::vector<TexelBox> showing(const Texture& texture, std::span<const TexelBox> texels) const;
    /// Near boxes merged, none outside the list's target, and that target whole when they cover most of it.
    std::vector<TexelBox> tidied(std::vector<TexelBox> boxes) const;
    /// Whether the two would draw the same. Pictures count as the same only while they are not drawn into.
    bool draws_as(const DrawList& other) const;
    /// Whether any draw reads `texture`.
    bool reads(const Texture* texture) const;

    /// The draws that reach into `box`, in order and cut to it, run together into as few batches as they can be.
    std::vector<Batch> batches_within(TexelBox box) const;

private:
    std::vector<Draw> draws_;
    TexelBox whole_;
};
