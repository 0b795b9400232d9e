#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/touch/touch_target.hpp"

/// Carries the small shared services through every room; on the desktop also the developers' keys and overlays.
class obj_persistent_debug : public mtObj {
public:
    static constexpr int max_count = 4;
    /// Steps since the room started. It stops at one more than `max_count`.
    int counter = 0;
    /// A room is being tried from the room editor, which waits in memory.
    bool have_peristent = false;

    /// A line of the editor mode's overlay; the value is asked for whenever that is drawn.
    void add_data_to_debug(std::string name, std::function<std::string()> value);
    void remove_data_from_debug(const std::string& name) { debug_map.erase(name); }

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int index) override;
    void on_key_pressed(Key key) override;
    void on_global_right_press() override { is_inspection_due_ = true; }
    void on_step() override;
    void on_draw_end() override;
    void on_draw_gui() override;

private:
    void start_developer_tools();
    void step_developer_tools();
    void return_to_room_editor();
    void draw_overlay() const;

    std::map<std::string, std::function<std::string()>> debug_map;
    std::string text_help;
    /// The inspector waits for the step, when it is known whether another target took the press.
    bool is_inspection_due_ = false;
};

/// True in a room's first steps, while it is still being built: nothing that happens then is the player's doing.
bool is_room_settling();

/// Saves the picture that the menu shows in the window of the suite being played.
void create_screanshot_current_position();
