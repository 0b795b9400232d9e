#pragma once

#include "items/item/item.hpp"

/// Never dragged. Its slots take any item, and a tap brings up its action buttons.
class obj_item_furniture : public obj_item {
public:
    obj_item_furniture();

    void init() override;
    void on_item_add() override;
    void onTapCallback() override;
    void callback_OnDragEnd() override {}
};

/// Its slots take items of any size.
class obj_item_floor : public obj_item_furniture {};

/// Stays where the room file puts it, and takes no tap.
class obj_item_wall : public obj_item_furniture {
public:
    void leftPressedEvent() override {}
    void place_at_load() override {}
    void on_global_release() override {}
};

class obj_item_table : public obj_item_furniture {};
class obj_item_bed_blanket : public obj_item_furniture {};
class obj_item_bed_coach : public obj_item_furniture {};

/// Can be dragged, and its slots take only the items that list its exact kind in `objects_allowed_for_holders`.
class obj_item_object_holders : public obj_item {
public:
    void init() override;
    void on_item_add() override;
};
