#pragma once

#include <string>

#include "editor/kit/file_browser.hpp"
#include "hotel/rooms/room_controller.hpp"

/// Stands at the centre of a room of the house, or where one could be added. A press chooses the room's file.
class obj_editor_hotel_room_btn : public mtObj {
public:
    /// None where a room could be added.
    Ref<obj_room_controller> room_controller;
    /// The room's own entry in the house record.
    Record entry;

    /// Has the editor build that room here.
    void update_data(const std::string& room_path);

    void on_create() override;
    void on_press() override;
    void on_step() override;
    void on_destroy() override;

private:
    void choose_rooom();
};

/// Chooses the room file for a marker. It closes at any press that leaves no row selected.
class obj_list_rooms_editor_hotel : public obj_list_files {
public:
    Ref<obj_editor_hotel_room_btn> object_to_update;

    obj_list_rooms_editor_hotel();

    void onClick() override;
    void on_global_press() override;

protected:
    void draw_row(int row) override;
};
