#pragma once

#include <string>
#include <vector>

#include "editor/kit/content_files.hpp"
#include "editor/kit/list_panel.hpp"
#include "hotel/rooms/room_controller.hpp"

/// Stands at the centre of a room of the house, or where one could be added. A press chooses the room's file.
class obj_editor_hotel_room_btn : public mtObj {
public:
    /// None where a room could be added.
    Ref<obj_room_controller> room_controller;
    /// The room's own entry in the house record.
    Record entry;

    void on_create() override;
    void on_press() override;
    void on_step() override;
    void on_destroy() override;

private:
    void choose_rooom();
};

/// Chooses the room file for a marker. It closes at any press that leaves no row selected.
class obj_list_rooms_editor_hotel : public obj_gui_clickable_list {
public:
    Ref<obj_editor_hotel_room_btn> object_to_update;
    std::vector<FileRow> list;

    obj_list_rooms_editor_hotel();

    void init(std::string sub_folder = "");

    int row_count() const override { return static_cast<int>(list.size()); }
    std::string row_text(int row) const override { return list[row].path(); }
    void onClick() override;
    void on_global_press() override;

protected:
    void draw_row(int row) override;

private:
    std::string add_path_;
};
