#pragma once

#include <optional>
#include <string_view>

#include "framework/sound/sounds.hpp"
#include "items/item/item.hpp"

/// An ornament or a toy: a tap plays its animation once, with its sound if it has one.
class obj_item_tap_action : public obj_item {
public:
    explicit obj_item_tap_action(std::optional<Sound> sound = {}) : tap_sfx(sound) {}

    void init() override;
    void onTapCallback() override;
    void on_animation_end() override;

protected:
    bool is_performing() const { return skeleton().is_playing(animation_tap); }

    static constexpr std::string_view animation_tap = "action";
    std::string_view animation_idle = "idle";

private:
    std::optional<Sound> tap_sfx;
    Voice sfx_inst;
};

class obj_item_globus_small : public obj_item_tap_action {};

class obj_item_tap_chaines_cat : public obj_item_tap_action {
public:
    obj_item_tap_chaines_cat() : obj_item_tap_action(snd_items_hinese_cat) {}
};

class obj_item_tap_toy : public obj_item_tap_action {
public:
    obj_item_tap_toy() : obj_item_tap_action(snd_items_toy_squeakers) {}
};

class obj_item_balerina : public obj_item_tap_action {
public:
    obj_item_balerina() : obj_item_tap_action(snd_items_music_box) {}
};

class obj_item_globus_big : public obj_item_tap_action {
public:
    obj_item_globus_big() : obj_item_tap_action(snd_globe_rotation) { cancel_luft = 1; }
};

class obj_item_tap_actionball : public obj_item_tap_action {
public:
    obj_item_tap_actionball() : obj_item_tap_action(snd_items_gift_ball) {}
};

/// Its bell wakes the guest.
class obj_item_alarm_clock : public obj_item_tap_action {
public:
    obj_item_alarm_clock() : obj_item_tap_action(snd_alarm_clock) {}

    void onTapCallback() override;
};

/// A lamp or a TV. It goes from "idle_off" through "on" to "idle_on", and through "off" back.
class SwitchedItem : public obj_item_tap_action {
public:
    bool is_on() const { return rests_on() || skeleton().is_playing(animation_tap_on); }

    void on_animation_end() override;

protected:
    static constexpr std::string_view animation_tap_on = "on";
    static constexpr std::string_view animation_idle_on = "idle_on";
    static constexpr std::string_view animation_tap_off = "off";

    SwitchedItem() { animation_idle = "idle_off"; }

    bool rests_on() const { return skeleton().is_playing(animation_idle_on); }
    bool rests_off() const { return skeleton().is_playing(animation_idle); }
    void start_switching(bool on) { skeleton().play(on ? animation_tap_on : animation_tap_off); }
    virtual void has_switched(bool /*on*/) {}
};

/// The plasma ball: it glows from one tap to the next.
class obj_item_tesla_ball : public obj_item {
public:
    void init() override;
    void onTapCallback() override;
    void on_step() override;
};

/// The hourglass: each tap turns it over.
class obj_item_sand_clock : public obj_item {
public:
    void init() override;
    void onTapCallback() override;
    void on_animation_end() override;
};
