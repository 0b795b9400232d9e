#pragma once

#include <vector>

#include "editor/room/editor_item.hpp"

/// Moves several items at once. With the Down key held, one drag draws a band round them and the next one moves them.
class obj_room_editor_items_selector : public mtObj {
public:
    /// A band is being drawn, or a group moved.
    bool md = false;

    obj_room_editor_items_selector() { mt_global = true; }

    void on_global_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_draw_end() override;

private:
    Rect select_rect() const;
    void mark_group();
    void drop_group();

    Vec2 band_start_;
    std::vector<Ref<obj_item_editor>> group_;
};

/// Whether the pointer is the selector's, so that no single item should follow it.
bool is_selecting_group();
