#pragma once

#include <optional>

#include "editor/prefab/handles.hpp"

/// The corners of one zone and the mark of its free height. Letting go of either saves the prefab; what the keys
/// change waits in the record for the next save.
class obj_editor_item_slots : public PrefabHandle {
public:
    /// A position at the end of the zones adds one.
    obj_editor_item_slots(Record prefab, int index) : PrefabHandle(std::move(prefab)), my_index(index) {}

    void on_create() override;
    void on_global_press() override;
    void on_global_release() override;
    void on_key_pressed(Key key) override;
    void on_step() override;
    void on_draw() override;

private:
    void struct_to_array(const Record& slot_data);
    void array_to_struct();
    double top() const;
    /// -1 for no limit.
    double my_height() const { return height_mark_ ? top() - height_mark_->y : -1; }
    /// The first of equals; none beyond `reach`.
    std::optional<int> nearest_corner(Vec2 point, double reach) const;
    /// The number that a new corner would take.
    std::optional<int> place_for_corner(Vec2 point) const;

    int my_index;
    /// The corners. They and the mark are measured from the prefab's origin.
    Polygon slot_array;
    std::optional<Vec2> height_mark_;
    bool _is_deep = false;
    /// While `md`: the corner that is dragged, or none for the height's mark.
    std::optional<int> change_ind;
};
