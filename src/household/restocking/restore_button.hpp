#pragma once

#include "framework/widgets/button.hpp"

/// Stands on the fridge, and offers all the missing food for a video. It starts out of sight.
class obj_dialog_btn_restore_foods : public obj_btn {
public:
    void show() { growth_ = growth_per_frame; }
    void hide() { growth_ = -growth_per_frame; }

    void on_create() override;
    void on_step() override;
    void on_press() override;
    void on_click() override;

private:
    static constexpr double growth_per_frame = 0.08;

    void set_size(double size);

    double growth_ = 0;
};
