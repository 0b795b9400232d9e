#pragma once

#include <vector>

#include "engine/world/instance.hpp"

/// Stands in for whoever asks for something and is answered by a user event.
struct Requester : Instance {
    std::vector<int> heard;
    int alarms = 0;

    void on_user_event(int event) override { heard.push_back(event); }
    void on_alarm(int /*index*/) override { ++alarms; }
};
