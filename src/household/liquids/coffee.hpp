#pragma once

#include "household/liquids/container.hpp"
#include "household/shaker.hpp"

/// The coffee pot. With water and ground coffee in it, it brews on a stove that is on. It pours only coffee.
class obj_item_kitchen_turka : public LiquidContainer {
public:
    obj_item_kitchen_turka();

    bool wants_ground_coffee() const { return !have_coffee && !holds(liquids::coffe); }

    /// Ground coffee can be added to a full pot.
    bool is_busy() const override { return obj_item::is_busy(); }
    bool is_can_interact(const obj_item& target) const override;
    Vec2 get_coords(const obj_item& /*jar*/) const override { return position() + Vec2{34, -43}; }
    void _he_is_interat_with_me(obj_item& jar) override;

    void on_alarm(int index) override;
    void on_step() override;

protected:
    void start_filling() override { alarm[filled_alarm] = filling_frames; }
    void empty_out() override;
    void fill_from(const obj_liquid_zone& /*zone*/) override { is_filled = true; }

private:
    enum AlarmIndex { filled_alarm = 1, spooned_alarm };
    static constexpr int filling_frames = 35;
    static constexpr int brewing_frames = 150;

    bool can_brew() const;
    void brew();

    bool have_coffee = false;
    int boiling_time = brewing_frames;
};

/// The jar of ground coffee.
class obj_item_interact_coffee_box : public Shaker {
public:
    obj_item_interact_coffee_box();

    bool is_can_interact(const obj_item& target) const override;
};
