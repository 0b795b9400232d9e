#pragma once

#include <string>
#include <string_view>

#include "engine/storage/record.hpp"
#include "engine/world/instances.hpp"

/// The rooms that have ever been entered on this device.
class DiscoveredRooms {
public:
    void load();
    bool check_discover(std::string_view name) const { return data.record("rooms").flag(name); }
    /// Saves and reports it.
    void discover_room(const std::string& name);

private:
    Record data;
};

/// Reports the launch as a whole: its number, a heartbeat, the way through the rooms, and the ads.
class obj_metrica_controller : public Instance {
public:
    void before_reward() { report_ad("before_reward", ++reward_count); }
    void after_reward() { report_ad("after_reward", reward_count); }
    void before_inter() { report_ad("before_inter", ++inter_count); }
    void after_inter() { report_ad("after_inter", inter_count); }
    /// "reward" or "inter".
    static void no_fill(std::string_view kind);

    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override { ++time_in_room; }
    void on_room_start() override;
    void on_room_end() override;

private:
    static void report_ad(std::string_view moment, int count);

    DiscoveredRooms discovered_struct;
    /// The frames spent in the free room count towards the room after it.
    int time_in_room = 0;
    int visited_room_counter = 0;
    int reward_count = 0;
    int inter_count = 0;
};
