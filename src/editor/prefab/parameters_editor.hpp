#pragma once

#include <string>

#include "editor/kit/list_panel.hpp"
#include "engine/storage/record.hpp"

/// Lists every key of a prefab's record with its value. Opening a row opens the editor of that key.
class obj_selected_prefab_parameters_editor : public obj_gui_clickable_list {
public:
    /// The selected prefab's own record.
    Record prefab_data;
    /// `init` adds the two buttons that fill in missing keys.
    bool buttons = true;

    /// For editing one placed item: each key of the two records below has a button that takes it out of both and
    /// gives it the prefab file's value again. Every key that is opened is added to the first.
    bool need_reset_buttons = false;
    Record names_to_reset_1;
    Record names_to_reset_2;

    obj_selected_prefab_parameters_editor();

    /// The owner calls it once the fields are set.
    void init();
    void edit_parameter(const std::string& key);

    int row_count() const override { return prefab_data.size(); }
    std::string row_text(int row) const override;
    void onClick() override;
    void on_key_pressed(Key key) override;

private:
    std::string key_of(int row) const { return prefab_data.begin()[row].key; }
    void actualize_data_variables();
    void actualize_data_variables_all();
    void create_reset_buttons();
    void reset_data(int row);
};
