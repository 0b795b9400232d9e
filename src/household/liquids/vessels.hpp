#pragma once

#include "household/liquids/container.hpp"
#include "household/quest_flags.hpp"

/// The kettle. A tap boils whatever is in it.
class obj_item_kitchen_teapot : public LiquidContainer, public HasQuestFlags {
public:
    obj_item_kitchen_teapot();

    std::vector<QuestBool> quest_bools() const override;
    void onTapCallback() override;
    void on_animation_end() override;
};

/// Boiled water turns to tea in it.
class obj_item_kitchen_teapot_mini : public LiquidContainer, public HasQuestFlags {
public:
    obj_item_kitchen_teapot_mini();

    /// Never met, since the water is tea as soon as it is in.
    std::vector<QuestBool> quest_bools() const override { return {{"have_boil_water_inside"}}; }
    void on_step() override;
};

/// The milk carton, which never runs dry.
class obj_item_kitchen_tetra_pack : public LiquidContainer {
public:
    obj_item_kitchen_tetra_pack();

protected:
    void empty_out() override;
};

class obj_item_kitchen_watering_can : public LiquidContainer, public HasQuestFlags {
public:
    obj_item_kitchen_watering_can();

    std::vector<QuestBool> quest_bools() const override { return {{"have_water", is_filled}}; }
};

class obj_item_kitchen_bottle : public LiquidContainer, public HasQuestFlags {
public:
    obj_item_kitchen_bottle();

    std::vector<QuestBool> quest_bools() const override { return {{"bottle_have_water", holds(liquids::water)}}; }
};

/// The base of the cup and the glass, which a device can fill.
class obj_item_kitchen_container_mini : public LiquidContainer, public HasQuestFlags {
public:
    obj_item_kitchen_container_mini();

    std::vector<QuestBool> quest_bools() const override;
    void after_interact_callback() override;
    void on_anim_start_interact_callback() override { start_filling(); }
    void on_step() override;

protected:
    void on_anybody_interact_with_me_callback(LiquidContainer& source) override;

private:
    bool is_on_table() const;

    /// Its present drink has stood on a table.
    bool was_served_ = false;
    bool has_water_from_teapot_mini = false;
};

/// What the guest can drink from.
class GuestVessel : public obj_item_kitchen_container_mini, public DrinkingVessel {
public:
    bool holds_drink() const override { return is_filled; }
    const LiquidData& drink() const override { return *liquid_data(); }
    void drain() override { empty_out(); }

protected:
    GuestVessel();
};

class obj_item_kitchen_cup : public GuestVessel {
public:
    obj_item_kitchen_cup() { animation_on = animation_off = "idle"; }

    bool is_cup() const override { return true; }
};

class obj_item_kitchen_glass : public GuestVessel {
public:
    obj_item_kitchen_glass();

    bool is_cup() const override { return false; }
};
