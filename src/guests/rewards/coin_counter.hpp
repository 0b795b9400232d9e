#pragma once

#include "framework/motion/animation_curve.hpp"
#include "framework/widgets/button.hpp"

/// The plate that shows the player's coins. It makes way for an open tablet.
class obj_coin_indicator : public MovesByCurve<obj_empty_gui> {
public:
    /// Frames of blinking that are left.
    int coin_blink_cntr = 0;
    /// Shown on top of the coins that the player has.
    int add_value = 0;

    /// Says that the coins are not enough.
    void blink() { coin_blink_cntr = 20; }
    /// Slides to that offset from where it was created.
    void move_to(Vec2 offset = {}) { start_move_by_curve(7, start_position + offset); }
    /// Where the coin on the plate is.
    Vec2 coin_position() const { return position() - Vec2{20, 0}; }

    void on_create() override;
    void on_key_pressed(Key key) override;
    void on_end_step() override;
    void on_draw_gui() override;
};

/// A coin that flies over the interface layer, just for show.
class obj_flying_coin : public obj_empty_gui {
public:
    Vec2 target;
    /// Frames to wait. If it is hidden, it appears when they are over.
    int delay = 0;
    double move_inc = 0.05;

    void on_create() override;
    void on_step() override;

private:
    double move_cntr = 0;
};

/// The colour of numbers of coins, on the counter and on price plates.
inline constexpr Color coin_text_color{112, 67, 140};
/// Centred, and shrunk if it is too wide for a coin plate.
void draw_coin_count(int count, Stamp stamp);
