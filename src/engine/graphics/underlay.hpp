#pragma once

#include "engine/graphics/draw_list.hpp"

/// What the first draws of a kept surface make by themselves, such as a room's walls and the things on them, kept
/// aside while they stay the same. A box that must be drawn again then starts from a copy of it instead of from the
/// bottom. Copying texel for texel with blending off gives back the same texels, and these draws make the same
/// texels here as on the surface, so the surface comes out as it would have.
class Underlay {
public:
    /// The batches that draw `held` again within `boxes`, perhaps bringing the underlay up to date first. The surface
    /// began its last frame with `unchanged` of the same draws.
    std::vector<Batch> redrawing(const DrawList& held, const std::vector<TexelBox>& boxes, size_t unchanged,
                                 Backend& backend);

private:
    void keep_up_with(const DrawList& held, std::vector<Batch>& batches);
    void take(const DrawList& held, size_t count, std::vector<Batch>& batches, Backend& backend);
    void add_drawn_here(std::vector<Batch> drawn, std::vector<Batch>& batches) const;
    Batch copy_within(const std::shared_ptr<Texture>& target, TexelBox box) const;
    void forget();

    std::shared_ptr<Texture> texture_;
    /// What it holds now.
    DrawList draws_;
    /// Frames in a row in which only some of the surface changed.
    int partly_changed_ = 0;
    /// Frames in a row in which some of what it holds changed.
    int outdated_ = 0;
};
