#pragma once

#include <array>
#include <string_view>

#include "items/item/item.hpp"

/// Shows the device's time, which it reads only now and then.
class Timepiece : public obj_item {
public:
    int hour = 0;
    int mins = 0;

    void read_time_next_step() { steps_since_reading_ = 0; }
    void on_step() override;

protected:
    /// The frames between two readings.
    explicit Timepiece(int period) : tick_c(period) {}

    virtual void read_time();
    /// The two of the hour, and the two of the minute.
    std::array<int, 4> digits() const { return {hour / 10, hour % 10, mins / 10, mins % 10}; }
    /// Loads "`name`0.png" to "`name`9.png", and picks the colour that suits its case.
    void load_digits(std::string_view name);
    /// Tilted and sized with the clock, but never mirrored.
    void draw_on_display(Image sign, Vec2 offset) const;

    std::array<Image, 10> digits_arr;

private:
    int tick_c;
    int steps_since_reading_ = 0;
    Color color;
};

/// The digital desk clock. A tap makes it ring and shake, which wakes the guest.
class obj_item_watch_rect : public Timepiece {
public:
    explicit obj_item_watch_rect(int period = 256) : Timepiece(period) {}

    void init() override;
    void onTapCallback() override;
    void move_end() override;
    void callback_OnDragEnd() override;
    void place_at_load() override;
    void onMeDrawed(DrawMode mode) override;
    void on_step() override;

protected:
    void read_time() override;

private:
    void call_alarm();
    void stop_ringing();

    bool is_alarm = false;
    /// The shakes that it has finished since the tap.
    int alarm_repeat_count_cur = 0;
};

/// A clock with hands. It does not ring.
class DialClock : public obj_item_watch_rect {
public:
    void onTapCallback() override {}
    void onMeDrawed(DrawMode mode) override;

protected:
    DialClock(std::string_view minute_hand, std::string_view hour_hand, Vec2 pivot)
        : obj_item_watch_rect(32), spr_arr1(minute_hand), spr_arr2(hour_hand), pivot_(pivot) {}

private:
    void draw_hand(std::string_view hand, double turns) const;

    /// The minute hand and the hour hand.
    std::string_view spr_arr1;
    std::string_view spr_arr2;
    Vec2 pivot_;
};

class obj_item_clock : public DialClock {
public:
    obj_item_clock() : DialClock("arrow1", "arrow2", {}) {}
};

/// The cuckoo clock, which calls when it is tapped.
class obj_item_clock_coco : public DialClock {
public:
    obj_item_clock_coco() : DialClock("arrow11", "arrow22", {0, 15}) {}

    void init() override;
    void onTapCallback() override;
    void on_animation_end() override;
};

/// The digital wall clock, with its blinking colon.
class obj_item_watch_circle : public Timepiece {
public:
    obj_item_watch_circle() : Timepiece(256) {}

    void init() override;
    void onMeDrawed(DrawMode mode) override;
    void on_step() override;

private:
    Image spr_dots;
    /// The frame of the colon's blink.
    int g1 = 0;
};
