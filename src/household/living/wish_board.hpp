#pragma once

#include <string>
#include <vector>

#include "items/item/item.hpp"

/// The board that lists what the guest wants in the suite this week. A tap enlarges it. Without a guest it is blank.
class obj_item_wish_list : public obj_item {
public:
    obj_item_wish_list() { is_ignor_moving = true; }

    void on_create() override;
    void onTapCallback() override;
    void onMeDrawed(DrawMode mode) override;
    void on_alarm(int index) override;
    void on_end_step() override;

private:
    static constexpr int stocktaking_alarm = 1;

    struct Row {
        std::string prefab_path;
        Image icon;
        Ref<Instance> mark;
    };

    Vec2 row_position(int row, double across) const;
    void tick_what_stands_in_suite();
    void update_marks();

    std::vector<Row> rows_;
};

/// The catalogue icon of a wished item; none when its prefab has none.
Image wish_list_icon(const std::string& prefab_path);
