#pragma once

#include "items/interactions/drop_onto_target.hpp"

/// Takes one slice of bread, and is busy until the toast has hopped out.
class obj_interact_test_toaster : public obj_item_interact_test {
public:
    obj_interact_test_toaster();

    void _he_is_interat_with_me(obj_item& bread) override;

private:
    void make_toast();
};
