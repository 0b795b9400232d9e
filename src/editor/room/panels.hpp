#pragma once

#include <string>
#include <vector>

#include "editor/kit/file_browser.hpp"
#include "editor/room/editor_item.hpp"

/// The palette of prefabs. With Shift, a press or keypad + places the selected one and keypad - deletes an item.
class obj_list_items_room_editor : public obj_list_files {
public:
    /// Changes places with the list of placed items.
    void _hide_show();

    void on_create() override;
    void on_global_press() override;
    void on_key_pressed(Key key) override;
    void on_draw_end() override;

private:
    /// It is the shown one of the two panels, even while the whole interface is hidden.
    bool is_placing() const { return !block_visible; }
    void place_selected(Vec2 at);
};

/// The items that stand in the room. Opening a row edits that item's overrides, and Ctrl+D duplicates it.
class obj_list_created_objects : public obj_gui_clickable_list {
public:
    obj_list_created_objects();

    /// Lists the items as they now are.
    void init();

    int row_count() const override { return static_cast<int>(rows_.size()); }
    std::string row_text(int row) const override { return rows_[row].label; }
    void onClick() override;
    void on_key_pressed(Key key) override;

protected:
    void draw_row(int row) override;

private:
    struct Row {
        Ref<obj_item_editor> item;
        std::string label;
        std::string sprite;
    };

    obj_item_editor* selected_item() const { return has_selection() ? rows_[selected_ind].item.get() : nullptr; }

    std::vector<Row> rows_;
};
