#pragma once

#include <string>

#include "engine/core/geometry.hpp"
#include "framework/motion/curves.hpp"

/// A position on a curve that advances by a fixed step.
class AnimationCurve {
public:
    explicit AnimationCurve(const Curve& asset, double speed = 0) : curve(asset), curv_spd(speed) {}

    Curve curve;
    /// From 0 to 1.01.
    double curv_pos = 0;
    double curv_spd;

    /// 0 for a channel that the curve lacks.
    double evaluate(int channel) const;
    /// Also moves to that position.
    double evaluate(int channel, double position);
    double move(bool loop = false);
    void clear() { curv_pos = 0; }
    bool is_at_end() const { return at_least(curv_pos, 1); }

    std::string toString() const;
};

struct TweenStep {
    double _result;
    bool _is_end;
};

/// One step of a value on its way between two others.
TweenStep evaluate_curve(AnimationCurve& curve, double from, double to, int channel = move_channel::glide);

/// What a move's speed is measured in.
enum class Timing {
    /// Per cent of the way in a frame.
    by_duration,
    /// Tenths of the room's width in a second.
    by_distance,
};

double curve_step(double speed, double distance, Timing timing);

/// Lets a kind glide: call `start_move_by_curve`, then `move_by_curve` in every step while `is_move_by_curve`.
template <class Base>
class MovesByCurve : public Base {
public:
    AnimationCurve move_curve{curve_move, 0.1};
    /// Where the move started, and its target.
    Vec2 st;
    Vec2 tr;
    bool is_move_by_curve = false;

    void start_move_by_curve(double speed, Vec2 target, Timing timing = Timing::by_duration) {
        st = this->position();
        tr = target;
        move_curve.curv_spd = curve_step(speed, distance(st, tr), timing);
        move_curve.clear();
        is_move_by_curve = true;
    }

    /// Gives the two channels' values.
    Vec2 move_by_curve(int channel_x = move_channel::glide, int channel_y = move_channel::glide) {
        const Vec2 values{move_curve.evaluate(channel_x), move_curve.evaluate(channel_y)};
        this->set_position(st + (tr - st) * values);
        if (move_curve.is_at_end()) {
            move_curve.clear();
            move_end();
        }
        move_curve.move();
        return values;
    }

    /// On arrival. A move that is started in here begins one step in.
    virtual void move_end() { is_move_by_curve = false; }
};
