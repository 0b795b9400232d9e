#pragma once

#include "bake/art/easel.hpp"

/// A baked skeleton that draws itself with Cairo, for stills and film strips.
struct Puppet {
    Rig rig;
    /// One for each skin.
    std::vector<Bitmap> textures;

    /// These throw for an unknown name.
    const Rig::Skin& skin(const std::string& name) const;
    const Animation& animation(const std::string& name) const;

    /// Adds the corners of a box around each part that shows.
    void add_corners(const Pose& pose, const Rig::Skin& skin, std::vector<Vec2>& corners) const;
    void draw(Easel& easel, const Pose& pose, const Rig::Skin& skin) const;
};
