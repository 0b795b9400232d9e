#pragma once

#include "items/interactions/drop_onto_target.hpp"

/// Fries an egg or a slice of bread while it rests on a stove that is switched on. An egg lies in it as its child;
/// bread is part of its picture, so a pan with bread is another prefab.
class obj_item_interact_pan : public obj_item_interact_test_holder {
public:
    obj_item_interact_pan();

    void init() override;
    Vec2 get_coords(const obj_item& dropped) const override;
    void _he_is_interat_with_me(obj_item& dropped) override;
    void leftPressedEvent() override;
    void on_step() override;

private:
    void crack_egg();
    void hold_egg(obj_item& egg);
    bool give_bread();
    void friing();

    /// Plain or fried.
    bool have_bread = false;
    bool have_fried_bread = false;
    /// It adds up over several stays on the stove.
    int friing_counter = 0;
};
