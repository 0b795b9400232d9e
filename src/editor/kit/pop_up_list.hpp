#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/kit/list_panel.hpp"
#include "editor/kit/selected_prefab.hpp"

/// A small list of texts that edits one key of a record. A press that misses its rows closes it.
class PopUpList : public obj_gui_clickable_list {
public:
    std::vector<std::string> list;
    /// Shared with whoever opened the list.
    Record prefab_data;
    std::string parameter_name;
    /// As it widens it moves left rather than reach past this.
    std::optional<double> right_limit;

    PopUpList();

    /// The opener calls it once the fields are set.
    virtual void init() {}
    /// The selected row's action.
    virtual void edit_parameter(const std::string& row) = 0;

    int row_count() const override { return static_cast<int>(list.size()); }
    std::string row_text(int row) const override { return list[row]; }
    /// Acts and clears the selection.
    void onClick() override;

    /// Acts on a double press, and closes with it.
    void on_global_press() override;
    void on_step() override;
};

/// A pop-up whose rows act on a single press, and leave it open.
class InstantList : public PopUpList {
public:
    void on_global_press() override;
};

/// Sets the key to the chosen text, and refreshes the selected prefab.
class obj_list_data : public PopUpList {
public:
    void edit_parameter(const std::string& row) override;
};

/// The same for a skeleton's skins or animations. Its opener hears each press first: one that closes on a stray
/// press keeps a Ref to it and asks `is_on_rows`.
class obj_list_skins : public obj_list_data {};

template <class PopUp>
PopUp& open_pop_up_list(Vec2 at, double depth, std::vector<std::string> rows, Record record, std::string_view key) {
    auto& pop_up = instance_create<PopUp>(at, depth);
    pop_up.list = std::move(rows);
    pop_up.prefab_data = std::move(record);
    pop_up.parameter_name = key;
    pop_up.init();
    return pop_up;
}

/// The left edge of the parameter editor, if there is one.
std::optional<double> parameters_edge();

/// Opens a list in front of the selected prefab.
template <class PopUp>
PopUp& spawn_pop_up_list(std::vector<std::string> rows, Record record, std::string_view key) {
    const obj_selected_prefab* preview = the<obj_selected_prefab>();
    auto& pop_up = open_pop_up_list<PopUp>(preview ? preview->position() : room_centre,
                                           preview ? preview->depth - 1 : 0, std::move(rows), std::move(record), key);
    pop_up.right_limit = parameters_edge();
    return pop_up;
}
