#pragma once

#include <string>
#include <string_view>

#include "editor/kit/change_stack.hpp"
#include "editor/kit/file_browser.hpp"
#include "hotel/rooms/room_data.hpp"

/// Composes one room file at a time. The scene is what is edited: every change gathers it into the file at once.
class obj_editor_rooms_controller : public Instance {
public:
    RoomData data;
    /// "" while no file is open.
    std::string current_path;
    /// The panels and buttons are out of sight.
    bool hide = false;

    /// Opens a room file, which is written back at once and starts a new history.
    void update_room(const std::string& path);
    /// Gathers the scene and writes the file. With `push` that is a step of the history.
    void save_items(bool push = true);

    void on_create() override;
    void on_room_start() override;
    void on_key_pressed(Key key) override;
    void on_draw() override;
    void on_draw_end() override;

private:
    obj_list_files& create_browser();
    void create_toolbar(obj_list_files& browser);

    void update_room_callback(const FileRow* row);
    void clear_room(const FileRow* deleted);
    void close_room();
    void load_room(const Record& record);
    void save_room();
    void _save_room() const;
    void create_room_screenshot();
    void chose_bg();
    void change_room_size(int delta);
    void try_room() const;

    Ref<obj_change_stack> history_;
};

/// `save_items` of the room editor, for its items and panels.
void save_edited_items();
