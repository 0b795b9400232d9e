/*
 * Looks up a rig's skins and animations by name, and measures or draws its parts in a pose. Both
 * walks go through one filter, so the corners from add_corners belong to the same parts that draw
 * paints.
 */
#include "bake/art/puppet.hpp"

#include <stdexcept>

#include "bake/art/bitmaps.hpp"

namespace {

// Visits parts in the rig's order, so later ones are painted over earlier ones. A part is passed
// over if the pose hides it, the skin has no piece for it or its tint is fully transparent.
void for_each_shown(const Rig& rig, const Pose& pose, const Rig::Skin& skin, auto visit) {
    for (int i = 0; i < std::ssize(rig.parts); ++i) {
        const Tint& tint = pose.tint(rig.parts[i].slot);
        if (pose.shows(i) && !skin.pieces[i].empty() && tint.alpha > 0) {
            visit(skin.pieces[i], pose.transform(rig.parts[i].bone), tint);
        }
    }
}

}  // namespace

const Rig::Skin& Puppet::skin(const std::string& name) const {
    if (const int index = rig.skin_index(name); index != Rig::none) return rig.skins[index];
    throw std::runtime_error("unknown skin \"" + name + "\"");
}

const Animation& Puppet::animation(const std::string& name) const {
    if (const Animation* found = rig.find_animation(name)) return *found;
    throw std::runtime_error("unknown animation \"" + name + "\"");
}

void Puppet::add_corners(const Pose& pose, const Rig::Skin& skin, std::vector<Vec2>& corners) const {
    for_each_shown(rig, pose, skin, [&](const Rig::Piece& piece, const Transform& posed, const Tint&) {
        const Rect box = posed(piece.box());
        corners.insert(corners.end(), {box.corner(), {box.right, box.bottom}});
    });
}

void Puppet::draw(Easel& easel, const Pose& pose, const Rig::Skin& skin) const {
    const Bitmap& texture = textures[rig.skin_index(skin.name)];
    for_each_shown(rig, pose, skin, [&](const Rig::Piece& piece, const Transform& posed, const Tint& tint) {
        // The piece is first moved to its corner beside the bone, and then the bone's transform
        // applies.
        easel.draw(cropped(texture, piece.source), posed * Transform::of(piece.corner), tint);
    });
}
