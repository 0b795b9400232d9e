/*
 * Looks things up by name in a parsed rig and derives where the texture of each skin is stored.
 */
#include "engine/skeleton/rig.hpp"

int Rig::skin_index(std::string_view name) const {
    const int index = index_named(skins, name);
    return index == none && name == "default" ? 0 : index;
}

const Animation* Rig::find_animation(std::string_view name) const {
    const int index = index_named(animations, name);
    return index == none ? nullptr : &animations[index];
}

Rect Rig::resting_box() const {
    return bounds.empty() ? Rect{} : Rect::around(bounds.front().points);
}

std::string skeleton_texture_path(std::string_view skeleton_path, int skin) {
    // Skin 0 has no number and skin 1 gets 2: "a.json" gives "a.parts.png", then "a.parts2.png".
    const std::string number = skin == 0 ? "" : std::to_string(skin + 1);
    return std::string(skeleton_path.substr(0, skeleton_path.rfind('.'))) + ".parts" + number + ".png";
}
