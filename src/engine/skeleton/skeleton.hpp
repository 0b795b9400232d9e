#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.hpp"
#include "engine/graphics/stamp.hpp"

class Pose;
struct Animation;

/// A baked skeleton file in storage. None when it does not load.
Image load_skeleton(std::string_view path);

/// One performer of a rig: what it plays and what it wears. Points are from the skeleton's origin.
/// With a plain picture or no image, and with an unknown name, every call does nothing.
class Skeleton {
public:
    Skeleton() = default;
    /// Plays the rig's first animation in its default skin.
    explicit Skeleton(Image image);

    explicit operator bool() const { return rig_ != nullptr; }

    /// Restarts the animation, cross-fading if that pair has a mix. Animations loop.
    /// What track 1 keys lies over what track 0 does.
    void play(std::string_view animation, int track = 0);
    void clear_track(int track);
    std::string_view animation(int track = 0) const;
    bool is_playing(std::string_view name) const { return animation() == name; }
    void set_mix(std::string_view from, std::string_view to, double seconds);

    /// Of the first track.
    double frame() const { return tracks_[0].playing.frame; }
    void set_frame(double frame);
    /// In frames; of the playing animation, or of a named one.
    double length() const;
    double length(std::string_view animation) const;

    /// Moves on by that many frames; true when the first track ended a loop. Backwards it stops at 0, with no end.
    bool advance(double frames);

    void set_skin(std::string_view skin);
    std::string_view skin() const;
    /// Multiplies whatever colour the animation gives the slot.
    void set_slot_color(std::string_view slot, Color color, double alpha = 1);
    /// As last set; white and opaque at first.
    std::optional<Color> slot_color(std::string_view slot) const;
    /// Shows any picture in the slot, placed from the slot's bone. No image empties the slot again.
    /// It stands in for the slot's own parts, so it shows whenever one of them would.
    void attach(std::string_view slot, Image picture, const Stamp& placed = {});

    std::optional<Vec2> bone_position(std::string_view bone) const;
    /// The bounding polygons as they are posed now.
    std::vector<Polygon> bounds() const;

    std::vector<std::string> animation_names() const;
    std::vector<std::string> skin_names() const;

    void draw(const Stamp& stamp) const;

private:
    struct Playhead {
        const Animation* animation = nullptr;
        double frame = 0;

        /// True when it ended a loop.
        bool advance(double frames);
    };
    struct Track {
        Playhead playing;
        Playhead fading;
        /// In frames.
        double fade_length = 0;
        double fade_left = 0;
        /// Stands in for `fading` when this fade cut another short.
        std::shared_ptr<const Pose> interrupted;
    };
    struct Mix {
        const Animation* from;
        const Animation* to;
        double frames;
    };
    /// What the game has put on a slot.
    struct Dressing {
        Color color;
        double alpha = 1;
        Image picture;
        Stamp placed;
    };

    const Animation* find_animation(std::string_view name) const;
    int find_slot(std::string_view name) const;
    bool has_track(int track) const { return track >= 0 && track < std::ssize(tracks_); }
    const Pose& pose() const;
    bool may_show(const Transform& placed) const;

    Image image_;
    std::shared_ptr<const Rig> rig_;
    std::array<Track, 2> tracks_;
    std::vector<Mix> mixes_;
    int skin_ = 0;
    /// One for each slot.
    std::vector<Dressing> dressings_;
    /// Null until somebody asks for the pose of this frame.
    mutable std::shared_ptr<const Pose> pose_;
};

/// Draws a still pose.
void draw_pose(Image skeleton, std::string_view animation, std::string_view skin, double frame, const Stamp& stamp);
