#pragma once

#include "engine/audio/sound.hpp"
#include "engine/world/instances.hpp"

/// Speaks one line of the language's voice pack and then tells its requester. Set the fields, then `start` it.
class obj_fsnd : public Instance {
public:
    /// With or without an extension.
    std::string name;
    Ref<Instance> cb_obj;
    int cb_ev = 0;
    /// Frames to wait between the line's end and the telling.
    int pd = 0;
    /// The path that is played.
    std::string f_name;

    void start();

    void on_step() override;
    void on_alarm(int) override { finish(); }
    void on_room_end() override { destroy_now(); }
    void on_destroy() override { sound.stop(); }

private:
    void finish();

    Voice sound;
    bool is_set = false;
    bool is_playing = false;
    double pre_pos = 0;
    /// Steps in which the line has not moved on.
    int kill = 0;
};
