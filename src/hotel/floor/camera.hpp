#pragma once

#include <optional>
#include <span>

#include "framework/touch/touch_target.hpp"

/// Scrolls the view along a suite: under a finger, in a glide, or ahead of something that is dragged to its edge.
class camera : public mtObj {
public:
    /// The share of its speed that a glide keeps from step to step.
    static constexpr double inertia = 0.9;

    /// A finger is scrolling.
    bool md = false;
    /// Units a step. Set it to start a glide.
    double velocity = 0;
    /// Where the view's top left corner goes at the end of this step.
    double camera_offset_x = 0;
    double camera_offset_y = 0;
    /// The ends of the suite with their margins, which the view and the guest stay between.
    double left_bord = 0;
    double right_bord = 1024;

    /// The limits of the developers' zoom, as factors of the starting size.
    double min_s = 0.1;
    double max_s = 25;
    /// Cleared, the view stays wherever it is taken, above the ceiling too.
    bool is_held_to_storey = true;

    /// Takes over a touch that turned out to be a swipe. Refused in the tutorial and in the editors.
    void start_scroll(int pointer);
    /// Fits the bounds to the rooms that there are.
    void update_scroll_bounds();
    /// For every step of a drag of something that spans `left` to `right`. What was picked up at an edge scrolls
    /// nothing until it has once been clear of both, at which point its flag is cleared.
    void check_scroll_room(double left, double right, bool& pickuped_in_scroll_zone);
    /// Makes that the game's size and the view's, around the view's centre.
    void change_view(Vec2 size);
    /// What the view will show once its glide and its zoom have died away.
    Rect resting_view() const;
    /// Neither gliding nor zooming, nor under a finger.
    bool is_at_rest() const;
    /// Shifts the view, by as little as it can and wherever its glide takes it, so that it comes to rest round the
    /// first box and as many of the later ones as fit beside it, and shows them while it zooms. Only their extent
    /// across the suite counts.
    void bring_into_view(std::span<const Rect> boxes);

    void on_create() override;
    /// Looks where it looked before, at the size that the window now gives.
    void on_window_resize() override;
    void on_global_press() override;
    void on_global_release() override { md = false; }
    void on_step() override;
    void on_key_pressed(Key key) override;
    void on_end_step() override;

private:
    /// Takes the size and height of the view that the room's set-up gave.
    void fit_to_view();
    void update_pos();
    void follow_finger();
    void glide();
    void zoom();
    /// In camera mode, the view zooms out to show the whole height of the storey.
    static bool takes_in_storey();
    void zoom_with_wheel();
    void pan_with_mouse();

    double camera_min = -8000;
    double camera_max = 8000;
    double camera_maxY = 0;
    /// The height that the view's centre returns to.
    double cameraY_start = 0;
    double velocityY = 0;
    std::optional<Vec2> last_touch_;
    Vec2 start_cam_size;
    /// How far the view is zoomed out, and may be, as a fraction of the game's size.
    double plus_scale = 0;
    double max_scale_y = 0;
    Vec2 last_mouse_;
};

/// Stores where the view stands in the suite being played, for the next visit.
void room_exit_coords_remember();
/// The stored left edge, or else the present one.
double room_exit_coords_get();
