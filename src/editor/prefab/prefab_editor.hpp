#pragma once

#include "engine/world/instances.hpp"

class obj_list_files;
class obj_selected_prefab;

/// Sets up the prefab editor: the files on the left, the open prefab in the middle and its keys on the right.
class obj_editor_prefabs_controller : public Instance {
public:
    void on_create() override;

private:
    obj_list_files& create_browser();
    void create_toolbar(Ref<obj_list_files> browser);

    Ref<obj_selected_prefab> preview_;
};

void build_prefab_editor_room();
