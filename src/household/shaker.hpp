#pragma once

#include "items/interactions/drop_onto_target.hpp"

/// Ground coffee or fish food: it is shaken out over its target, goes back to a slot, and never runs out.
class Shaker : public obj_item_interact_test {
public:
    void _i_am_interact_with_he(obj_item& target) override;

protected:
    explicit Shaker(Sound sound);

private:
    Sound sound_;
};
