#pragma once

#include <string>

#include "framework/touch/touch_target.hpp"

/// Stands in the menu and puts up one `obj_ipromo` at a time, whenever there is a game to promote.
class obj_ipromo_control : public Instance {
public:
    void check_again_in(int frames);

    void on_create() override;
    void on_room_start() override;
    void on_service_answer(const Record& answer) override;
    void on_alarm(int index) override;

private:
    bool may_promote() const;

    /// The service is ready.
    bool initialize = false;
};

/// A tile that shows another game for a while. A tap opens that game's link.
class obj_ipromo : public mtObj {
public:
    void on_create() override;
    void on_press() override;
    void on_alarm(int index) override;
    void on_animation_end() override;
    void on_room_end() override { destroy_now(); }
    void on_destroy() override;

private:
    /// False when the service has none.
    bool take_promo();

    Image picture_;
    std::string url;
    int time_life = seconds(5);
    int time_pause = seconds(10);
};
