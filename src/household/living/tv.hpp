#pragma once

#include "household/living/toys.hpp"

/// Runs a programme's skeleton, for its TV to draw.
class obj_tv_program : public Instance {
public:
    void on_draw() override {}
};

/// Taps switch it on, through its programmes, and off again.
class obj_item_tv : public SwitchedItem {
public:
    void on_create() override;
    void onTapCallback() override;
    void onMeDrawed(DrawMode mode) override;
    void on_destroy() override;

protected:
    void has_switched(bool on) override;

    /// Of the programmes, which are made for the big screen.
    double additionla_scale = 1;

private:
    void turn_on();
    void turn_off();
    void next_program();

    /// The one to show next.
    size_t program_ind = 0;
    Ref<obj_tv_program> program_instance;
    Voice program_sound_;
};

/// On a keyboard, W and S tune the size of its picture.
class obj_item_small_tv : public obj_item_tv {
public:
    obj_item_small_tv() { additionla_scale = 0.7; }

    void on_step() override;
};
