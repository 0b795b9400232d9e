#pragma once

#include <string_view>

#include "items/interactions/drop_onto_target.hpp"

/// The prefabs that one sort of slice, bread or toast, goes through on its way to a sandwich.
struct SliceForms {
    std::string_view standing;
    std::string_view laid;
    std::string_view with_sausage_stem;
    std::string_view with_egg;
};

/// A slice as it is carried. A plate, a fried egg or a slice of sausage lays it flat.
class StandingSlice : public obj_item_interact_test {
public:
    const SliceForms& forms;

    void _he_is_interat_with_me(obj_item& topping) override;
    void _i_am_interact_with_he(obj_item& target) override;

protected:
    explicit StandingSlice(const SliceForms& its_forms);
};

class obj_interact_test_bread : public StandingSlice {
public:
    obj_interact_test_bread();

    void _i_am_interact_with_he(obj_item& target) override;
    void on_trash_can_interact() override;
};

class obj_interact_test_toast : public StandingSlice {
public:
    obj_interact_test_toast();
};

/// A slice that lies flat, plain or with sausage on it. Picked up plain, it stands up again.
class LaidSlice : public obj_item_interact_test {
public:
    /// From the prefab path.
    int sausage_count = 0;

    bool is_plain() const { return sausage_count == 0; }
    bool has_room_for_sausage() const;

    void init() override;
    void leftPressedEvent() override;
    Vec2 get_coords(const obj_item& topping) const override;
    void _he_is_interat_with_me(obj_item& topping) override;

protected:
    explicit LaidSlice(const SliceForms& forms);

private:
    void take_sausage();

    const SliceForms& forms_;
};

class obj_interact_test_bread_toast_lie : public LaidSlice {
public:
    obj_interact_test_bread_toast_lie();

    void on_trash_can_interact() override;
};

class obj_interact_test_toast_lie : public LaidSlice {
public:
    obj_interact_test_toast_lie();
};

/// A fried egg on bread or on toast.
class obj_interact_bred_toast_egg : public obj_item_interact_test {
public:
    obj_interact_bred_toast_egg();
};

class obj_item_interact_sausage_sliced_single : public obj_item_interact_test {
public:
    obj_item_interact_sausage_sliced_single();

    bool is_can_interact(const obj_item& target) const override;
};
