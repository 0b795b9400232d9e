/*
 * Loads a prefab's record, previews it and writes each reported change back to its file.
 * `update_data` fills the record and hands over to `data_updated`, which shows it and then saves
 * it; `refresh_selected_prefab` starts the same path for edits made elsewhere.
 */
#include "editor/kit/selected_prefab.hpp"

#include "editor/kit/content_files.hpp"
#include "editor/prefab/parameters_editor.hpp"
#include "framework/images/loading.hpp"
#include "items/records/item_data.hpp"

void obj_selected_prefab::on_create() {
    set_image(spr_gear());
}

void obj_selected_prefab::update_data(const std::string& path) {
    const std::optional<Record> stored = read_for_editing(path);
    clear();
    // A file that cannot be read leaves nothing open, since the previous prefab is closed by now.
    if (!stored) return;
    current_path = path;
    // Merged in, not assigned: `clear` has just given this record to the parameter editors, and
    // they must go on sharing it.
    data.merge(stored->empty() ? ItemData().record : *stored);
    data.set("path", path);
    data_updated();
}

void obj_selected_prefab::data_updated() {
    if (data.empty()) return;
    show_data();
    const std::string animation = data.text("default_anim");
    if (!skeleton().is_playing(animation)) skeleton().play(animation);
    save_data();
}

void obj_selected_prefab::show_data() {
    const ItemData item(data);
    set_image(loadSprite(item.sprite()));
    scale.x = item.obj_direction();
    skeleton().set_skin(data.text("animation_skin"));
}

void obj_selected_prefab::save_data() {
    if (!current_path.empty()) write_edited(data, current_path);
}

void obj_selected_prefab::clear() {
    set_image(spr_gear());
    scale.x = 1;
    data = Record();
    current_path.clear();
    for (auto& editor : each<obj_selected_prefab_parameters_editor>()) {
        editor.prefab_data = data;
        editor.shift_y = 0;
    }
}

void refresh_selected_prefab() {
    for (obj_selected_prefab& prefab : each<obj_selected_prefab>()) prefab.data_updated();
}
