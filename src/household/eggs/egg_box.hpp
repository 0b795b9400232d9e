#pragma once

#include "household/restocking/restocking.hpp"

/// Any press takes an egg out; only an empty box is carried. It keeps two raw eggs in the suite.
class obj_item_interact_eggs_pack : public FoodPack {
public:
    obj_item_interact_eggs_pack();

    bool can_be_spawned() const override;
    void leftPressedEvent() override;
    void _he_is_interat_with_me(obj_item& /*egg*/) override { take_piece_back(); }

protected:
    bool is_my_food(std::string_view path, const obj_item* item) const override;
    void refill() override;
};
