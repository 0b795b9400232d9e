#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/skeleton/animation.hpp"

class Record;

/// What all performers of a skeleton share. Points are in the drawing's coordinates, and every index is valid.
struct Rig {
    static constexpr int none = -1;

    struct Bone {
        std::string name;
        /// Stands earlier in the list. Only the first bone has none.
        int parent = none;
        Vec2 pivot;
        Vec2 attachment_scale{1, 1};
    };
    struct Slot {
        std::string name;
        int resting_part = none;
    };
    struct Part {
        std::string name;
        int slot = 0;
        int bone = 0;
    };
    /// How a part looks in one skin.
    struct Piece {
        /// In the skin's texture, in room units. It has no size where the part shows nothing.
        Rect source;
        Vec2 corner;

        bool empty() const { return source.width() <= 0; }
        Rect box() const { return Rect::at(corner, source.size()); }
    };
    struct Skin {
        std::string name;
        /// One for each part.
        std::vector<Piece> pieces;
    };
    struct Bound {
        int bone = 0;
        Polygon points;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// In drawing order.
    std::vector<Part> parts;
    /// At least one.
    std::vector<Skin> skins;
    std::vector<Bound> bounds;
    /// At least one.
    std::vector<Animation> animations;
    /// No frame of any animation draws outside this.
    Rect reach;

    /// Throws std::runtime_error with what is wrong.
    static Rig parse(const Record& file);

    /// The first one also answers to "default".
    int skin_index(std::string_view name) const;
    const Animation* find_animation(std::string_view name) const;
    /// Around the first bounding polygon.
    Rect resting_box() const;
};

/// Where that name stands among bones, slots, parts, skins or animations; else `Rig::none`.
template <class Named>
int index_named(const std::vector<Named>& things, std::string_view name) {
    for (size_t i = 0; i < things.size(); ++i) {
        if (things[i].name == name) return static_cast<int>(i);
    }
    return Rig::none;
}

/// The picture that holds the parts of the skeleton in that file, as they look in that skin.
std::string skeleton_texture_path(std::string_view skeleton_path, int skin = 0);
