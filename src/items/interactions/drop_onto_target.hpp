#pragma once

#include <functional>
#include <string>

#include "items/item/item.hpp"
#include "items/kinds/furniture.hpp"

/// Work starts as soon as an item lands. Were this false, a target would wait for a tap.
inline constexpr bool FTUE_mod = true;

inline void CallbackEmptyFunction() {}

/// Reports that `first` and `second` met, and has hearts fly out of `where`. Nothing while the room settles.
void add_inetarct(const obj_item& where, const obj_item& first, const obj_item& second);

/// Lets a plain item or a piece of furniture be dropped onto targets, and work through an animation as a target.
/// What a target must answer is part of `obj_item`, so callers need not know which family they have.
template <class Base>
class DefaultItem_INERACT : public Base {
public:
    /// It has been given something and has yet to start on it.
    bool is_wait_tap = false;
    /// It plays the animations below.
    bool is_anim = false;
    std::string animation_idle = "idle";
    std::string animation_interact = "interact";
    std::string animation_interact_wait_tap = "idle";
    std::string animation_after_interact = "idle";
    std::function<void()> on_anim_start_interact_callback = CallbackEmptyFunction;
    std::function<void()> on_anim_end_interact_callback = CallbackEmptyFunction;

    /// The front-most free target that it overlaps and accepts.
    obj_item* find_target() const;
    /// The drop: goes to that target, at once when `load`.
    /// False when there is none, and it was dropped like any other item.
    virtual bool drop_onto_target(bool load);
    /// It has landed on the target, which has already had its turn.
    virtual void _i_am_interact_with_he(obj_item& /*target*/) {}

    /// Starts the work that `is_wait_tap` announces.
    void interact(bool force = false);
    using Base::interact;
    void on_tap_callback(bool force = false) { interact(force); }
    virtual void animation_end_callback();

    void init() override;
    bool is_can_interact(const obj_item& /*target*/) const override { return true; }
    void callback_OnDragEnd() override { drop_onto_target(false); }
    void move_end() override;
    void on_animation_end() override { animation_end_callback(); }

protected:
    std::string_view outline_animation() const override { return animation_idle; }
};

extern template class DefaultItem_INERACT<obj_item>;
extern template class DefaultItem_INERACT<obj_item_furniture>;

/// The base of foods and utensils. It cannot be lifted while it is busy, and food can be thrown away.
class obj_item_interact_test : public DefaultItem_INERACT<obj_item> {
public:
    /// When the room is built it looks for the plate or the toaster that it was left on.
    bool need_search_object_to_interact_on_load = false;

    void init() override;
    void on_item_add() override;
    void place_at_load() override;
    void leftPressedEvent() override;
    void onTapCallback() override { on_tap_callback(); }
    /// Tells the spawners, so that one of them makes another.
    void on_trash_can_interact() override;
    void on_draw() override;

protected:
    Color draw_tint() const override;
    /// Starts the drag, busy or not, and frees the holder that it lay on.
    void lift();

private:
    bool can_be_thrown_away() const;
};

/// A plate or a pan: busy while it holds something, and carried with what it holds.
class obj_item_interact_test_holder : public obj_item_interact_test {
public:
    void init() override;
    void on_item_add() override;
    void update_zone() override;
    void leftPressedEvent() override;
    bool is_busy() const override { return is_hold_some || obj_item_interact_test::is_busy(); }
    bool is_can_interact(const obj_item& target) const override;
    bool check_can_interact(const obj_item& dragged) const override;
    void on_step() override;
};
