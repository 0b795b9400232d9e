#pragma once

#include "items/interactions/drop_onto_target.hpp"

/// Goes onto a plate, onto the hob or into the oven.
class Chicken : public obj_item_interact_test {
protected:
    Chicken();
};

/// Is done after three seconds on end on a stove that is switched on.
class obj_item_interact_chicken_raw : public Chicken {
public:
    void on_step() override;

private:
    void fry();

    /// Frames on the heat.
    int tiks = 0;
};

class obj_item_interact_chicken_coocked : public Chicken {};
