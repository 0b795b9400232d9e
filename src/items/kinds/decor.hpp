#pragma once

#include "items/item/item.hpp"

/// Takes no touch, and stays where the room file puts it.
class obj_static_decor : public obj_item {
public:
    obj_static_decor() { mt_enable = false; }

    void place_at_load() override;
};

/// Takes no touch, but finds a slot when its room is built.
class obj_static_decor_place : public obj_item {
public:
    obj_static_decor_place() { mt_enable = false; }
};

/// Hanging one that is a painting may answer a wish.
class obj_dragable_decor : public obj_item {
public:
    void callback_OnDragEnd() override;
};
