#pragma once

#include "household/restocking/restore_button.hpp"
#include "items/kinds/furniture.hpp"

/// While food is missing and its first door is shut, it shows the button that brings the food back.
class obj_item_fridge : public obj_item_furniture {
public:
    obj_item_fridge();

    /// Looks for missing food in the next frame, unless it is about to look anyway.
    void recheck();

    void init() override;
    void on_alarm(int index) override;

private:
    static constexpr int check_alarm = 1;

    void check_restore_food();
    void swing_first_door();

    Ref<obj_dialog_btn_restore_foods> restore_btn;
    Ref<obj_item_door> first_door;
};
