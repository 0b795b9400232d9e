#pragma once

#include <string>

#include "engine/world/instance.hpp"

class obj_item;

/// What an item knows of the room whose file stores it.
class ItemRoom : public Instance {
public:
    std::string path_to_file;

    /// Rewrites the file from the members, leaving `exclude` out. False when saving is refused, as in the tutorial.
    virtual bool save_room(const obj_item* exclude = nullptr) = 0;

    /// Makes the item a member, with the instances it created. A member is not added twice.
    virtual void _add_instance_to_objs(obj_item& item) = 0;
    /// Saves the room if the item was a member.
    virtual void _remove_instance_from_objs(obj_item& item) = 0;

    /// Switches touch off for one member, or for all.
    virtual void deactivate_objects_in_room(const Instance* inst = nullptr) = 0;
    /// Gives back the touch that the member, or each one, had when it joined.
    virtual void activate_objects_in_room(const Instance* inst = nullptr) = 0;

    /// Works out the light again from the room's lamps and curtains.
    virtual void change_light() = 0;
};
