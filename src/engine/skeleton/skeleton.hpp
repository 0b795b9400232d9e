#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.hpp"
#include "engine/graphics/stamp.hpp"

/// A baked skeleton file in storage. None when it does not load.
Image load_skeleton(std::string_view path);

/// One performer of a rig: what it plays and what it wears. Points are from the skeleton's origin.
/// With a plain picture or no image, and with an unknown name, every call does nothing.
class Skeleton {
public:
    Skeleton() = default;
    /// Plays the rig's first animation in its default skin.
    explicit Skeleton(Image image);

    explicit operator bool() const;

    /// Restarts the animation, cross-fading if that pair has a mix. Animations loop.
    void play(std::string_view animation, int track = 0);
    void clear_track(int track);
    std::string_view animation(int track = 0) const;
    bool is_playing(std::string_view name) const { return animation() == name; }
    void set_mix(std::string_view from, std::string_view to, double seconds);

    double frame() const;
    void set_frame(double frame);
    /// In frames; of the playing animation, or of a named one.
    double length() const;
    double length(std::string_view animation) const;

    /// Moves on by that many frames; true when the first track ended a loop. Backwards it stops at 0, with no end.
    bool advance(double frames);

    void set_skin(std::string_view skin);
    std::string_view skin() const;
    void set_slot_color(std::string_view slot, Color color, double alpha = 1);
    /// Shows any picture in the slot, placed from the slot's bone. No image empties the slot again.
    void attach(std::string_view slot, Image picture, const Stamp& placed = {});

    std::optional<Vec2> bone_position(std::string_view bone) const;
    /// The bounding polygons as they are posed now.
    std::vector<Polygon> bounds() const;

    std::vector<std::string> animation_names() const;
    std::vector<std::string> skin_names() const;

    void draw(const Stamp& stamp) const;
};

/// Draws a still pose.
void draw_pose(Image skeleton, std::string_view animation, std::string_view skin, double frame, const Stamp& stamp);
