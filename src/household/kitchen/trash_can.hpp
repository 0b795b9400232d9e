#pragma once

#include "items/interactions/drop_onto_target.hpp"

/// Food that lands on its opening falls in behind its front and is gone. It takes no touch itself.
class obj_item_trash_can : public obj_item_interact_test {
public:
    obj_item_trash_can() { mt_enable = false; }

    void init() override;
    Vec2 get_coords(const obj_item& dropped) const override;
    /// Swallows any item that has arrived, whichever way it came.
    void _he_is_interat_with_me(obj_item& dropped) override;
    Image create_outline_spr() override;
    void on_end_step() override;

private:
    std::vector<Ref<obj_item>> falling_;
};
