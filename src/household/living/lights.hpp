#pragma once

#include <array>

#include "household/living/toys.hpp"
#include "household/quest_flags.hpp"

/// Lit, it makes up for some of the daylight that the room's curtains keep out.
class obj_item_lamp_parent : public SwitchedItem {
public:
    /// 1 would make up for one closed curtain.
    double light_coef = 0.5;

    void onTapCallback() override;
};

class obj_item_lamp : public obj_item_lamp_parent {};

class obj_item_lamp_wall : public obj_item_lamp_parent {
public:
    obj_item_lamp_wall() { is_ignor_moving = true; }
};

/// Hangs from the ceiling wherever the room file puts it along the room.
class obj_item_lamp_ceiling : public obj_item_lamp_parent {
public:
    obj_item_lamp_ceiling() { is_ignor_moving = true; }

    void place_at_load() override {}
    void on_end_step() override;
};

/// Silent and dim. It takes its next colour at each switch-on and after each loop.
class obj_item_lava_lamp : public obj_item_lamp_parent {
public:
    obj_item_lava_lamp() { light_coef = 0.25; }

    void on_create() override;
    void init() override;
    void onTapCallback() override;
    void on_animation_end() override;

protected:
    void has_switched(bool on) override;

private:
    void change_color();

    std::array<std::string_view, 3> color_pool{"blue", "green", "red"};
    /// The place of the one to take next.
    size_t last_color = 0;
};

/// A switch for trying quests out. It gives no light.
class obj_item_lamp_old : public obj_item, public HasQuestFlags {
public:
    std::vector<QuestBool> quest_bools() const override { return {{"lamp_turn_on", turn_on}}; }
    void onTapCallback() override { turn_on = !turn_on; }
    void onMeDrawed(DrawMode mode) override;

private:
    bool turn_on = false;
};

/// The curtain. It hangs where the room file puts it, and starts open.
class obj_item_shtore : public obj_item, public HasQuestFlags {
public:
    obj_item_shtore() { is_ignor_moving = mt_prec = true; }

    /// It changes with the tap, not at the end of the animation.
    bool closed = false;

    std::vector<QuestBool> quest_bools() const override { return {{"shtore_closed", closed}}; }
    void init() override;
    void place_at_load() override {}
    void onTapCallback() override;
    void on_animation_end() override;

private:
    bool is_moving() const { return skeleton().is_playing("close") || skeleton().is_playing("open"); }
    void rest() { skeleton().play(closed ? "idle_close" : "idle_open"); }
};
