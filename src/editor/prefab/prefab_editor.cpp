/*
 * Builds the prefab editor's screen and passes the file chosen in the browser on to the preview.
 * The browser's callbacks load a prefab into `preview_` or clear it, and the key panel and the
 * save button work from that same preview. So the preview has to exist before the browser, the
 * panel and the toolbar are made.
 */
#include "editor/prefab/prefab_editor.hpp"

#include "editor/debug/overlay.hpp"
#include "editor/kit/buttons.hpp"
#include "editor/prefab/parameters_editor.hpp"
#include "engine/world/view.hpp"
#include "hotel/floor/camera.hpp"

void obj_editor_prefabs_controller::on_create() {
    preview_ = instance_create<obj_selected_prefab>(view().camera.centre(), depth);
    instance_create<obj_debug_items_debug_drawer>({}, 0);
    obj_list_files& browser = create_browser();

    const double width = browser.column_width;
    auto& parameters =
        instance_create<obj_selected_prefab_parameters_editor>({view().interface_size.x - width, 0}, depth);
    parameters.update_column_width(width);
    parameters.prefab_data = preview_->data;
    parameters.init();

    instance_create<camera>();
    create_toolbar(browser);
}

obj_list_files& obj_editor_prefabs_controller::create_browser() {
    auto& browser = instance_create<obj_list_files>({}, depth);
    browser.update_callback = [this](obj_list_files& files) { update_prefab(files.selected_row()); };
    browser.delete_callback = [this](obj_list_files&) { clear_prefab(); };
    browser.init();
    return browser;
}

// A null row leaves the preview as it was, while a folder empties it. If the loaded data is empty,
// the row keeps the record it had.
void obj_editor_prefabs_controller::update_prefab(FileRow* row) {
    if (!row) return;
    if (row->is_folder) return clear_prefab();
    preview_->update_data(row->path());
    // With the live record, the thumbnail follows every edit.
    if (!preview_->data.empty()) row->data = preview_->data;
}

// The buttons stand 64 apart, and `depth - 1` puts them in front of the browser.
void obj_editor_prefabs_controller::create_toolbar(Ref<obj_list_files> browser) {
    create_toolbar_button(32, depth - 1, "spr_debug_plus_sprite", [browser] { browser->add_new_file(); });
    create_toolbar_button(96, depth - 1, "spr_debug_delete_sprite", [browser] { browser->delete_file(); });
    create_toolbar_button(160, depth - 1, "spr_debug_clone", [browser] { browser->clone_file(); });
    create_toolbar_button(224, depth - 1, "spr_debug_save", [preview = preview_] { preview->save_data(); });
}
