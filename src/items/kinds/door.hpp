#pragma once

#include <functional>

#include "items/item/item.hpp"

/// A door or a drawer of an item. It covers some of its owner's slots, and a tap swings it.
class obj_item_door : public mtObj {
public:
    obj_item_door() { mt_prec = true; }

    Ref<obj_item> parent;
    int index = 0;
    std::vector<int> slots;
    /// From the owner, unmirrored.
    Vec2 off;
    int direct = 1;

    /// Changes as a swing starts.
    bool closed = true;
    /// It is swinging, and ignores taps.
    bool busy = false;
    /// 1 shut, 0 open.
    double offset = 1;
    /// It opens only halfway when another door faces it.
    bool need_search_neigbor = true;
    bool need_close_other_drawer = false;

    std::optional<Sound> sfx_open;
    std::optional<Sound> sfx_close;
    /// As it starts to open.
    std::function<void()> on_open_callback;
    /// Once it has shut.
    std::function<void()> on_close_callback;
    /// When set, a tap does this in place of `change_state`.
    std::function<void()> onTapCallback;

    bool covers(int slot) const;
    /// Swings it the other way. With `propagate` the doors that share a slot follow, and an opening may earn a heart.
    void change_state(bool propagate = true);
    /// Shows it at rest, at once and in silence.
    void set_state(bool shut);
    obj_item_door* search_neigbor() const;

    void on_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_animation_update() override;
    void on_animation_end() override;
    void on_end_step() override;
    void on_draw() override;

private:
    int facing() const;
    void start_swing(bool shut);
    void close_other_drawers() const;
    void finish_change();
    void advance_tutorial();
    int swing_partners() const;
    bool has_strayed() const;
    bool is_cupboard_leaf() const;
    void keep_clear_of_neighbours(const obj_item& owner);
    void draw_contents(obj_item& owner, const DeepSlot& slot) const;

    bool need_stop_cadr = false;
    /// Set while a press may still be a tap.
    std::optional<Vec2> press_point_;
};

/// Gives the item these doors, all shut, in place of any that it has.
void CreateDoors(obj_item& owner, const std::vector<DoorData>& doors);
