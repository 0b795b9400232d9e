#pragma once

#include <string>
#include <string_view>

#include "editor/house/place_marker.hpp"
#include "editor/kit/change_stack.hpp"

/// The house names its rooms' files from this folder on.
inline constexpr std::string_view layouts_root = "default/";

/// Sets the house editor's scene up.
class obj_editor_hotel_controller : public Instance {
public:
    void on_create() override;
};

/// Assembles the house from live rooms, floor by floor and from the centre outwards. Every change is saved at once.
class obj_editor_hotel_room_controller : public Instance {
public:
    /// Builds that room on the marker, in place of any that is there. Its inner edge stays put, and the rooms beyond
    /// it make way.
    void create_room(const std::string& room_path, obj_editor_hotel_room_btn& marker);

    void on_create() override;
    void on_draw() override;

private:
    void load_house();
    void save_house() const;
    void update_house(Record house);
    void recreate_next_rooms(Vec2 changed, double wdiff);
    /// Makes `entry` the marker's room, as the last of the house and a step of the history.
    void put_room(Record entry, obj_editor_hotel_room_btn& marker);
    void delete_room_from_array(const Record& entry);
    void create_room_add_buttons();

    Record data;
    /// False when the file holds something that could not be read, and so would be lost.
    bool may_save_ = true;
    Ref<obj_change_stack> history_;
};
