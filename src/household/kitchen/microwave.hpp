#pragma once

#include "items/kinds/furniture.hpp"

/// Takes the plain plate, and is lit from when its door starts to open until it has shut again.
class obj_item_microvave : public obj_item_object_holders {
public:
    obj_item_microvave();

    void init() override;
    void place_at_load() override;

private:
    bool has_waited_for_furniture_ = false;
};
