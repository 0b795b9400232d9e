#pragma once

#include "engine/world/instances.hpp"

/// Loads the saves, shows the logo, creates the controllers that live for the whole run, and leaves for the menu.
class obj_start : public Instance {
public:
    ~obj_start() override;

    void on_create() override;
    void on_service_answer(const Record& answer) override;
    void on_animation_end() override;
    void on_alarm(int index) override;
    void on_draw() override;

private:
    void hold_logo();
    bool is_logo_held() const { return animation_speed == 0; }
    void create_controllers();
    void start_ads();
    void leave();

    /// The shipped files are in place. Android has to copy them first.
    bool assets_init = true;
    /// The first start after that copy gives the services longer to get ready.
    bool start_optimize = false;
};

void build_start_room();
