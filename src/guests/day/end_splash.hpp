#pragma once

#include "engine/world/instance.hpp"

/// A curtain that closes over the screen for an interstitial, and opens on the menu.
class obj_win_end : public Instance {
public:
    ~obj_win_end() override;

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_alarm(int) override { leave(); }
    void on_user_event(int event) override;
    void on_animation_end() override { destroy_now(); }

private:
    void leave();

    bool has_paused_ = false;
};
