#pragma once

#include <string>
#include <vector>
#include "items/depth_layers.hpp"

#include "engine/storage/record.hpp"
#include "engine/world/instance.hpp"

class obj_room_controller;

/// Builds one suite from the house file: its rooms, the walls between them and its entrance.
class obj_house_controller : public Instance {
public:
    static constexpr std::string_view path = "houses/test_house_0.json";
    /// From one storey to the one above.
    static constexpr double default_height = -storey_height;

    /// The side is -1 for the left and 1 for the right.
    void init(int storey, int side);
    void load_house();
    /// Makes that the house, and builds those of its rooms that belong to the suite.
    void update_house(Record house);
    void save_house() const;
    /// A room that is not being loaded from the house is added to it.
    obj_room_controller& create_room(const std::string& name, Vec2 at, bool loading = false);

private:
    using Rooms = std::vector<obj_room_controller*>;

    /// The outermost room ends in a wall of its own.
    void delete_last_doors(const Rooms& inside_out) const;
    void add_door_to_start_room(const Rooms& inside_out) const;

    Record data;
    int house_floor = -1;
    int house_direct = 0;
};
