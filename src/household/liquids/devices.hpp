#pragma once

#include "household/quest_flags.hpp"
#include "items/interactions/kitchen.hpp"
#include "items/interactions/liquids.hpp"

class obj_liquid_zone;

/// A device that gives its liquid to the container that lands on it.
class obj_item_kitchen_liquid_interact : public obj_item_kitchen_interact {
public:
    const LiquidData* liquid_data() const { return liquid_data_; }

    void init() override;
    void interact(obj_item_kitchen_interactor& source) override;

protected:
    void set_liquid(const LiquidData* liquid);

    bool is_liquid_boiled = false;

private:
    const LiquidData* liquid_data_ = &liquids::coffe;
};

class obj_item_kitchen_coffe_maker : public obj_item_kitchen_liquid_interact {
public:
    obj_item_kitchen_coffe_maker();

    void on_interact_callback() override;
};

/// Uses up a fruit, and keeps its juice until an empty container is carried under the spout.
class obj_item_kitchen_juicer : public obj_item_kitchen_liquid_interact, public HasQuestFlags {
public:
    obj_item_kitchen_juicer();

    std::vector<QuestBool> quest_bools() const override;
    void init() override;
    bool check_can_interact(const obj_item& dragged) const override;
    void interact(obj_item_kitchen_interactor& source) override;
    void on_interact_callback() override;
    void animation_end_callback() override;
    void on_draw() override;

private:
    void empty_callback();
    void get_ready();

    Ref<obj_liquid_zone> liquid_zone;
};

/// Goes into the juicer or the trash can.
class obj_item_fruit_vegetable : public obj_item_kitchen_interactor_recreatable {
public:
    explicit obj_item_fruit_vegetable(std::string_view juicer_skin = "default",
                                      const LiquidData& juice = liquids::jucie_apple);

    /// The juicer wears it while it holds this fruit.
    const std::string_view skin;
    const LiquidData* const liquid_data;

    void after_interact_callback() override;
    void on_trash_can_interact() override;
    void on_draw() override;

protected:
    Color draw_tint() const override;
};

class obj_item_fruit_apple : public obj_item_fruit_vegetable {
public:
    obj_item_fruit_apple() : obj_item_fruit_vegetable("apple", liquids::jucie_apple) {}
};

class obj_item_fruit_orange : public obj_item_fruit_vegetable {
public:
    obj_item_fruit_orange() : obj_item_fruit_vegetable("orange", liquids::jucie_orange) {}
};

class obj_item_fruit_pear : public obj_item_fruit_vegetable {
public:
    obj_item_fruit_pear() : obj_item_fruit_vegetable("pear", liquids::jucie_pear) {}
};
