#pragma once

#include "household/shaker.hpp"

/// The fish in it feed when food is shaken over it.
template <class Base>
class FishTank : public Base {
public:
    Vec2 get_coords(const obj_item& /*food*/) const override { return this->position() + Vec2{50, -100}; }
    void _he_is_interat_with_me(obj_item& /*food*/) override { this->skeleton().play(this->animation_interact); }

protected:
    FishTank() {
        this->is_anim = true;
        this->animation_interact = "action";
    }
};

class obj_item_interact_aquarium : public FishTank<obj_item_interact_test> {
public:
    obj_item_interact_aquarium();
};

/// An aquarium on a stand: the one piece of furniture that can be carried. What lies on it stays behind.
class obj_item_interact_aquarium_test_futniture : public FishTank<DefaultItem_INERACT<obj_item_furniture>> {
public:
    obj_item_interact_aquarium_test_futniture();

    void place_at_load() override;
    void leftPressedEvent() override;
    void onTapCallback() override {}
    void callback_OnDragEnd() override;
    void move_end() override;
    void on_alarm(int index) override;
    void on_key_pressed(Key key) override;

private:
    static constexpr int fed_alarm = 1;

    /// It has waited a frame for the furniture to be placed.
    bool first_alarm = false;
};

class obj_item_interact_fish_food : public Shaker {
public:
    obj_item_interact_fish_food();

    void _i_am_interact_with_he(obj_item& tank) override;
};
