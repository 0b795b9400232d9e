#pragma once

#include "editor/kit/file_browser.hpp"
#include "editor/kit/selected_prefab.hpp"

/// Sets up the prefab editor: the files on the left, the open prefab in the middle and its keys on the right.
class obj_editor_prefabs_controller : public Instance {
public:
    void on_create() override;

private:
    obj_list_files& create_browser();
    void create_toolbar(Ref<obj_list_files> browser);
    void update_prefab(FileRow* row);
    void clear_prefab() { preview_->clear(); }

    Ref<obj_selected_prefab> preview_;
};
