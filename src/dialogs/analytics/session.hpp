#pragma once

#include <string>
#include <string_view>

#include "engine/storage/record.hpp"
#include "engine/world/instances.hpp"

/// The rooms that have ever been entered on this device.
class DiscoveredRooms {
public:
    void load();
    /// Saves and reports a room that is new.
    void discover_room(const std::string& name);

private:
    Record data_;
};

/// Reports the launch as a whole: its number, a heartbeat, the way through the rooms, and the ads.
class obj_metrica_controller : public Instance {
public:
    void before_reward() { report_ad("before_reward", ++reward_count_); }
    void after_reward() { report_ad("after_reward", reward_count_); }
    void before_inter() { report_ad("before_inter", ++inter_count_); }
    void after_inter() { report_ad("after_inter", inter_count_); }
    /// "reward" or "inter".
    static void no_fill(std::string_view kind);

    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override { ++time_in_room_; }
    void on_room_start() override;
    void on_room_end() override;

private:
    static void report_ad(std::string_view moment, int count);

    DiscoveredRooms discovered_;
    /// The frames spent in the free room count towards the room after it.
    int time_in_room_ = 0;
    int visited_room_counter_ = 0;
    int reward_count_ = 0;
    int inter_count_ = 0;
};
