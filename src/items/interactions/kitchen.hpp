#pragma once

#include <string>

#include "items/item/item.hpp"

/// Dropped onto a device, it flies to the device's dock, hands itself over, and is called back when the work is done.
class obj_item_kitchen_interactor : public obj_item {
public:
    /// It is fading in.
    bool is_appear = false;

    /// Right after the hand-over, while `action_target` still names the device.
    virtual void after_interact_callback() {}
    /// For a device to call as its work starts.
    virtual void on_anim_start_interact_callback() {}
    /// The device's work is done.
    virtual void action_target_callback(obj_item& /*device*/) {}

    /// The front-most free device under it, unless it refuses that one.
    obj_item* find_device() const;

    bool is_can_interact(const obj_item& /*target*/) const override { return true; }
    void callback_OnDragEnd() override;
    void move_end() override;
    void on_step() override;
};

/// Vanishes into the device, and fades in again where it last rested.
class obj_item_kitchen_interactor_recreatable : public obj_item_kitchen_interactor {
public:
    void reappear(obj_item& device);

    void after_interact_callback() override;
    void action_target_callback(obj_item& device) override { reappear(device); }
};

/// Waits at the device, and cannot be dragged until the work is done.
class obj_item_kitchen_interactor_non_recreatable : public obj_item_kitchen_interactor {
public:
    void after_interact_callback() override { is_ignor_moving = true; }
    void action_target_callback(obj_item& device) override;
};

/// The call that a device owes to the interactor it works on.
class InteractCallback {
public:
    void owe_to(obj_item_kitchen_interactor& source);
    /// Null when nothing is owed, or the interactor has gone.
    obj_item_kitchen_interactor* source() const { return source_; }
    explicit operator bool() const { return is_owed_; }
    /// Makes the call, once. If the interactor has gone, the device cleans itself.
    void run(obj_item& device);

private:
    Ref<obj_item_kitchen_interactor> source_;
    bool is_owed_ = false;
};

/// A device: it plays its work animation for each interactor. It is free only while it plays `animation_not_busy`.
class obj_item_kitchen_interact : public obj_item {
public:
    std::string animation_not_busy = "idle_1";
    std::string animation_interact = "start";
    std::string animation_after_interact = "idle_2";
    InteractCallback interact_callback;
    /// It has been handed something and has yet to start on it.
    bool can_interact = false;
    /// The dock, from its position.
    Vec2 interact_offsets;

    /// Starts the work that `can_interact` announces.
    virtual void on_tap_callback(bool force = false);
    /// The work animation has started.
    virtual void on_interact_callback() {}
    virtual void animation_end_callback();

    void init() override;
    bool is_busy() const override;
    /// A busy device cannot be dragged.
    void set_busy(bool busy) override { is_busy_variable = is_ignor_moving = busy; }
    Vec2 get_coords(const obj_item& /*dropped*/) const override { return position() + interact_offsets; }
    void interact(obj_item_kitchen_interactor& source) override;
    void onTapCallback() override;
    void on_animation_end() override { animation_end_callback(); }
};
