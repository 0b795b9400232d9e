#pragma once

#include "editor/kit/pop_up_list.hpp"

/// The fields of one catalogue or skin entry, with their values. A press selects a row, and any later one on it edits
/// the field: the left button steps a number up and the right one down. A press that misses the rows closes it.
class obj_list_item_sprites_data_ : public PopUpList {
public:
    /// The entry itself, not a copy. The rows name its keys.
    Record sprite_data;
    /// It is told of every change.
    Ref<obj_selected_prefab> obj_to_update;

    obj_list_item_sprites_data_();

    /// Makes the entry that element of the list `parameter_name` of `prefab_data`, whose keys it takes; with -1, a
    /// new last element.
    void setup(int index = -1);
    void edit_parameter(const std::string& key) override;

    void onClick() override { edit_parameter(list[selected_ind]); }
    void on_global_press() override { take_press(1); }
    void on_global_right_press() override { take_press(-1); }
    void on_step() override;

protected:
    void on_selected_row_pressed() override { onClick(); }
    void draw_row(int row) override;

private:
    void take_press(int step);

    // Each tells whether there is anything to report.
    bool choose_sprite();
    bool choose_path();
    bool toggle_reward();
    bool step_reward_count();
    bool step_count();
    bool choose_animation() { return choose_name("_anim", entry_skeleton().animation_names(), "idle"); }
    bool choose_skin() { return choose_name("_skin", entry_skeleton().skin_names(), "default"); }
    bool choose_name(std::string_view key, const std::vector<std::string>& names, std::string_view fallback);
    bool add_pack_name();

    /// None unless the entry is marked as animated and its picture is a skeleton.
    Skeleton entry_skeleton() const;

    /// Which way the press that is being handled moves a number.
    int step_ = 1;
    Ref<PopUpList> pop_up_;
};
