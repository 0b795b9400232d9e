#pragma once

#include <string>

#include "engine/storage/record.hpp"
#include "engine/world/instance.hpp"

/// The record that is being edited, and its preview. Lists and handles speak to whichever kind of it the room has.
class obj_selected_prefab : public Instance {
public:
    /// Empty while nothing is open. The panels and handles share it.
    Record data;
    /// "" while nothing is open.
    std::string current_path;

    /// Opens a prefab file, which is written back at once.
    virtual void update_data(const std::string& path);
    /// The record has changed: shows it and saves it.
    virtual void data_updated();
    virtual void save_data();
    /// Closes the prefab without saving it.
    virtual void clear();

    void on_create() override;

protected:
    /// Takes the record's picture, facing and skin.
    void show_data();
};

/// Runs `data_updated` of every selected prefab; there need be none.
void refresh_selected_prefab();
