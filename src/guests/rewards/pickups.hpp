#pragma once

#include "framework/touch/touch_target.hpp"

/// A reward that flies in an arc to its spot and lies there until it is tapped, or swept up after a tap on another.
class Pickup : public mtObj {
public:
    virtual void collect() = 0;
    /// What a sweeping finger has to come near.
    virtual Vec2 middle() const { return position(); }
    /// Where it is flying to, or lies.
    Vec2 landing_place() const { return end_point_; }

    void on_create() override;
    void on_press() override;
    void on_step() override;

protected:
    static constexpr int expiry_alarm = 0;

    virtual void on_landed() {}

    Vec2 end_point_;

private:
    /// How far it has flown, from 0 to 1.
    double counter = 0;
    double spd = 0;
};

/// One point of mood, which is already in the hotel state: collecting it only moves the gauge.
/// After the tutorial, one that is left lying goes to the gauge by itself.
class obj_heart : public Pickup {
public:
    void set_end_point(Vec2 spot) { end_point_ = spot + Vec2{0, 70 * scale.y}; }
    void collect() override;
    Vec2 middle() const override;

    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;

private:
    void on_landed() override { skeleton().play("idle"); }
};

/// It counts only once it is collected. One that is left lying fades away.
class obj_coin : public Pickup {
public:
    void set_end_point(Vec2 spot) { end_point_ = spot + Vec2{0, 70}; }
    void collect() override;

    void on_create() override;
    void on_alarm(int) override { has_expired_ = true; }
    void on_step() override;
    void on_draw() override;

private:
    Vec2 bobbing_position() const;

    /// The phase of its bobbing, in degrees.
    int pulse_cntr = 0;
    bool has_expired_ = false;
};
