#pragma once

#include <array>
#include <optional>

#include "engine/graphics/image.hpp"
#include "engine/graphics/stamp.hpp"
#include "engine/input/keys.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/world/alarm.hpp"
#include "engine/world/kind.hpp"
#include "engine/world/path.hpp"
#include "engine/world/ref.hpp"

class Record;

/// Anything that lives in a room. A kind is a class derived from this one, and its rules are the `on_` handlers.
///
/// The constructor only gives fields their first values: an instance has its place, and may touch the world, from
/// `on_create` on. The destructor runs at the end of the frame in which it went, also when its room ended.
class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    double x = 0;
    double y = 0;
    /// Lower is nearer the player. Of two at the same depth, the younger is drawn over the older.
    double depth = 0;
    Vec2 scale{1, 1};
    double angle = 0;
    Color tint = colors::white;
    double alpha = 1;
    /// An invisible instance gets none of the draw handlers.
    bool visible = true;
    /// It carries over into the next room.
    bool persistent = false;
    /// It asks for the back key.
    bool track_back_key = false;
    /// It draws its developer's marks.
    bool debug = false;
    /// Where it was created.
    Vec2 start_position;
    std::array<Alarm, 12> alarm;

    Vec2 position() const { return {x, y}; }
    void set_position(Vec2 at) { x = at.x, y = at.y; }
    /// Moves it with the place where it started and any path that it follows, as a change of the lay-out does.
    void move_by(Vec2 by);

    // Life and kind

    /// Runs `on_destroy`, after which the instance is gone for every Ref and query. A handler that is running
    /// on it goes on safely. Calling it again does nothing.
    void destroy_now();
    /// The same without `on_destroy`.
    void discard();
    bool is_alive() const { return state_ == State::alive || state_ == State::dying; }
    InstanceHandle handle() const { return handle_; }

    std::string kind_name() const { return class_name(typeid(*this)); }
    bool is(Kind kind) const { return kind.includes(*this); }
    template <class T>
    bool is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    template <class T>
    bool is_exactly() const {
        return typeid(*this) == typeid(T);
    }
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

    // Looks

    Image image() const { return image_; }
    /// Another skeleton starts afresh; the image that it already has changes nothing.
    void set_image(Image image);
    /// Which frame of a picture is shown.
    int image_frame = 0;
    /// Does nothing, harmlessly, while the image is a plain picture.
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    /// Frames of animation to a frame of the game; may be 0 or negative.
    double animation_speed = 1;

    Stamp stamp() const { return {position(), scale, angle, tint, alpha}; }
    /// The picture, or the skeleton as it is posed.
    void draw_self() const { draw_self(stamp()); }
    void draw_self(const Stamp& stamp) const;

    // Shape

    /// From the origin and before scaling; it replaces the image's box.
    std::optional<Rect> hand_set_box;

    /// Without a shape nothing hits it, and its box is the point where it stands.
    bool has_shape() const { return hand_set_box || image_; }
    /// Upright, around the image as it is now scaled, mirrored and turned.
    Rect box() const;
    bool box_contains(Vec2 point) const { return has_shape() && box().contains(point); }
    bool box_overlaps(const Rect& area) const { return has_shape() && box().overlaps(area); }
    /// By a picture's alpha, or by a skeleton's posed polygons.
    bool shape_contains(Vec2 point) const;
    /// Whether its position and box are measured on the interface layer rather than in the room.
    virtual bool is_on_interface() const { return false; }

    // Paths

    /// Follows the path's shape from where it stands, and gets `on_path_end` on arrival.
    void follow_path(Path path, double speed);
    /// Stops where it is, with no `on_path_end`.
    void abort_path() { path_run.reset(); }
    /// Set while it follows a path.
    std::optional<PathRun> path_run;

    // Handlers, in the order of a frame

    virtual void on_service_answer(const Record& /*answer*/) {}
    virtual void on_begin_step() {}
    virtual void on_alarm(int /*index*/) {}
    /// Keys come on the desktop only, to every instance.
    virtual void on_key_pressed(Key /*key*/) {}
    virtual void on_key_released(Key /*key*/) {}
    virtual void on_step() {}
    virtual void on_path_end() {}
    /// At the end of every loop of the skeleton's first track.
    virtual void on_animation_end() {}
    /// In every frame that the image is a skeleton, after it has moved on.
    virtual void on_animation_update() {}
    virtual void on_end_step() {}
    /// Before the room is drawn, while the last frame can still be read.
    virtual void on_pre_draw() {}
    virtual void on_draw() { draw_self(); }
    virtual void on_draw_end() {}
    /// In window pixels, over the frame.
    virtual void on_post_draw() {}
    /// On the interface layer.
    virtual void on_draw_gui() {}

    // Handlers that run when their cause comes

    virtual void on_create() {}
    /// Not at a room's end. The instance can still be found while this runs.
    virtual void on_destroy() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    /// The window has changed its size while the room runs; the port has kept the view's shape.
    virtual void on_window_resize() {}
    virtual void on_back_key() {}
    /// A numbered message; senders call it directly.
    virtual void on_user_event(int /*event*/) {}

private:
    friend class Population;
    friend class World;
    enum class State { unborn, alive, dying, suspended, gone };

    void advance_motion();

    State state_ = State::unborn;
    InstanceHandle handle_;
    Image image_;
    Skeleton skeleton_;
};
