#pragma once

#include <string_view>
#include <vector>

#include "framework/sound/sounds.hpp"
#include "items/interactions/kitchen.hpp"
#include "items/interactions/liquids.hpp"

class obj_item_furniture_moika;
class obj_liquid_zone;

/// Holds one portion of one liquid, none of which is saved. It is filled by a pour, a liquid zone or a device, and
/// emptied into another container, a flowerpot, the sink or the guest.
///
/// A pour reserves its target from the drop on, and takes the pourer's touch away on landing. Both are given back
/// by the pourer's `action_target_callback`, which the target owes it until it is full.
class obj_item_kitchen_liquid_container_dragable : public obj_item_kitchen_interactor_non_recreatable {
public:
    obj_item_kitchen_liquid_container_dragable();

    bool is_filled = false;
    bool is_liquid_boiled = false;

    /// What it holds, or held last.
    const LiquidData* liquid_data() const { return liquid_data_; }
    void set_liquid(const LiquidData* liquid);
    bool holds(const LiquidData& liquid) const { return is_filled && liquid_data_ == &liquid; }
    virtual bool has_room_for(const LiquidData* liquid) const;

    /// Where the liquid leaves it and where it enters, in the room.
    Vec2 spill_point() const { return position() + spill_offset * scale; }
    Vec2 fill_point() const { return position() + fill_offset * scale; }
    int spill_frames() const { return to_int(skeleton().length(animation_spill)); }

    void init() override;
    bool is_busy() const override { return is_filled || obj_item::is_busy(); }
    /// A reserved container cannot be dragged.
    void set_busy(bool busy) override { is_busy_variable = is_ignor_moving = busy; }
    bool is_can_interact(const obj_item& target) const override;
    /// Receives a pour.
    void interact(obj_item_kitchen_interactor& source) override;
    void after_interact_callback() override;
    void action_target_callback(obj_item& finisher) override;

    void leftPressedEvent() override;
    /// Sways, or looks for a stream to fill from. The running sink also calls it for what stands in its basin.
    void callback_OnDrag() override;
    void callback_OnDragEnd() override;
    void move_end() override;
    void place_at_load() override;
    void on_item_add() override;

    void on_animation_end() override;
    void on_animation_update() override;
    void on_draw() override;
    void on_destroy() override;

protected:
    /// It has taken the source's liquid, and has started to fill.
    virtual void on_anybody_interact_with_me_callback(obj_item_kitchen_liquid_container_dragable& /*source*/) {}
    virtual void fill_from(const obj_liquid_zone& zone);
    virtual void start_filling();
    virtual void finish_filling();
    virtual void empty_out();
    virtual bool has_spout() const { return true; }
    std::string_view outline_animation() const override { return animation_off; }
    void rest() { skeleton().play(is_filled ? animation_on : animation_off); }

    std::vector<const LiquidData*> allowed_liquids;
    bool can_spill_in_moika = false;
    bool need_swing = false;
    std::string_view animation_on = "idle_on";
    std::string_view animation_off = "idle_off";
    std::string_view animation_spill = "spill";
    std::string_view animation_filling = "filling";
    std::string_view animation_swing = "swing";
    Sound my_sfx = snd_items_spill_1;
    /// Unscaled, from the origin. The bones "voda" and "nabor" replace them.
    Vec2 spill_offset;
    Vec2 fill_offset;
    /// From its foot to the sink's origin, while it stands in the basin.
    Vec2 moika_offsets;
    InteractCallback interact_callback;

private:
    enum class Errand { none, move_to_spill_in_moika, move_to_stay_in_moika, move_juggle };

    void measure_bones();
    void sway_if_moved();
    void fill_from_zones();
    void fly_to(obj_item& target, Vec2 landing);
    void fly_to_sink(obj_item_furniture_moika& sink);
    void wiggle();
    void land_on_sink(obj_item_furniture_moika& sink);

    const LiquidData* liquid_data_ = &liquids::water;
    Errand errand_ = Errand::none;
    /// It stands in the sink's basin.
    bool take_from_moika = false;
    Vec2 last_position_;
};

using LiquidContainer = obj_item_kitchen_liquid_container_dragable;

/// The developers' log line for a landing.
void log_interaction(const obj_item& source, const obj_item& target);
