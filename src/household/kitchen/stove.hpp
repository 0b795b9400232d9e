#pragma once

#include "household/quest_flags.hpp"
#include "items/kinds/furniture.hpp"

/// A tap switches it. Whatever stands on the hob or in the oven watches `active` and cooks itself.
class obj_item_stove : public obj_item_object_holders, public HasQuestFlags {
public:
    obj_item_stove();

    /// It changes with the tap, not at the end of the animation.
    bool active = false;

    void turn();

    std::vector<QuestBool> quest_bools() const override { return {{"stove_is_turn_on", active}}; }
    void init() override;
    void onTapCallback() override { turn(); }
    void on_step() override;
    void on_animation_end() override;
};

/// Whether the item's holder is a stove that is switched on.
bool is_on_active_stove(const obj_item& item);
