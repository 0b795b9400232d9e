#pragma once

#include "items/kinds/furniture.hpp"

class obj_liquid_zone;

/// The sink. A tap turns the water on or off, and it turns itself off soon after it has filled something.
class obj_item_furniture_moika : public obj_item_furniture {
public:
    static constexpr int basin_slot = 0;

    /// It changes with the tap; the water follows once the handle has turned.
    bool active = false;

    void turn();
    /// Whether it has a basin with nothing in it.
    bool is_empty() const;

    void place_at_load() override;
    void onTapCallback() override { turn(); }
    bool check_can_interact(const obj_item& dragged) const override;
    void interact(obj_item_kitchen_interactor& source) override;

    void surface_init() override;
    void surface_refresh(double /*shut*/) override {}
    void onMeDrawed(DrawMode mode) override;

    void on_alarm(int index) override;
    void on_step() override;
    void on_animation_end() override;

private:
    static constexpr int turn_off_alarm = 1;

    void turn_of_delay() { alarm[turn_off_alarm] = seconds(1.1); }
    void fill_basin();

    Ref<obj_liquid_zone> liquid_zone;
    Voice idle_sfx;
    int steps_since_poll_ = 0;
    DeepSlot basin_;
};
