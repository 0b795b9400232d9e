#pragma once

#include "editor/kit/selected_prefab.hpp"

/// Edits the record of one placed item. The keys that are opened become its overrides, and no file is written here.
class obj_editor_prefab_override_controller : public Instance {
public:
    void on_create() override;
};

/// The preview of that item.
class obj_room_editor_static_item : public obj_selected_prefab {
public:
    void data_updated() override { show_data(); }
    void save_data() override {}
};

/// Leaves the room editor waiting as it is, and edits the editor item that has made itself persistent.
void open_override_editor();
