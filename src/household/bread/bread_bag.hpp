#pragma once

#include "household/restocking/restocking.hpp"

/// Holds the loaf, or up to five loose slices. It is carried by its lower part; a press anywhere else takes bread out.
/// A new loaf comes once no plain bread is left in the suite.
class obj_item_interact_bread_pack : public FoodPack {
public:
    obj_item_interact_bread_pack();

    bool can_be_spawned() const override;
    void leftPressedEvent() override;
    void _he_is_interat_with_me(obj_item& dropped) override;

protected:
    bool is_my_food(std::string_view path, const obj_item* item) const override;
    void refill() override;
};

/// Starts the wait for a new loaf in every bag. `bread` is the piece that is about to go, if there is one.
void tell_bags_bread_is_gone(const obj_item* bread);
