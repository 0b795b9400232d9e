#pragma once

#include "household/quest_flags.hpp"
#include "items/interactions/drop_onto_target.hpp"

/// Holds one piece of food, or one more plate. Bread and toast are laid flat on it.
class obj_interact_test_plate : public obj_item_interact_test_holder {
public:
    obj_interact_test_plate();

    /// What the guest's copy of it is tinted with during a meal.
    Color color = colors::white;

    void init() override;
    void place_at_load() override;
    bool is_can_interact(const obj_item& target) const override;
    Vec2 get_coords(const obj_item& dropped) const override;
    void _he_is_interat_with_me(obj_item& dropped) override;
    bool is_hit(Vec2 point) const override;
    void leftPressedEvent() override;

private:
    bool is_stack_waiting_for_something() const;
    bool lay_right_on(const obj_interact_test_plate& other) const;

    /// Where the room file had it, which tells the order of a stack.
    double saved_y_ = 0;
    bool is_restacking_ = false;
};

/// Takes no food, but fits the microwave.
class obj_item_plate : public obj_item, public HasQuestFlags {
public:
    obj_item_plate();

    std::vector<QuestBool> quest_bools() const override { return {{"plate_is_on_table", on_table}}; }
    void on_item_add() override;
    bool is_can_interact(const obj_item& /*target*/) const override { return true; }

private:
    bool on_table = false;
};
